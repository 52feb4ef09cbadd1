#pragma once

#include "runtime/grid/PathUtils.h"

#include <optional>
#include <span>
#include <vector>

namespace Vantrel {

/// The points from a search's source to a cell's centre, both included; none if the cell was not reached.
using PathTrace = std::optional<std::vector<Vector2>>;

/// Searches one grid, which must outlive it, for one mask. It holds one search at a time.
class IPathFinder {
public:
    virtual ~IPathFinder() = default;

    /// Starts from the passable cells around the source, so the cell that the source stands on is only reached
    /// by coming back to it.
    virtual void Process(Vector2 source, std::span<const Cell> destinations) = 0;
    /// Raises for a cell that the latest search knows nothing of.
    virtual float GetCost(Cell cell) const = 0;
    virtual PathTrace Trace(Cell cell) const = 0;
};

/// Searches once, and gives each destination's trace.
std::vector<PathTrace> Find(IPathFinder& finder, Vector2 source, std::span<const Cell> destinations);
/// Searches once for the cells nearest to the destinations, and gives the trimmed path of each that was reached.
std::vector<std::optional<TrimmedPath>> Find(IPathFinder& finder, Vector2 source,
                                             std::span<const Vector2> destinations);

PathTrace FindSingle(IPathFinder& finder, Cell source, Cell destination);
std::optional<TrimmedPath> FindSingle(IPathFinder& finder, Vector2 source, Vector2 destination);

} // namespace Vantrel
