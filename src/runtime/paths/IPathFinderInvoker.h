#pragma once

#include "runtime/grid/IMatrix.h"

namespace Vantrel {

/// The cell from which a path comes; none when it comes straight from the source point.
using PathParent = std::optional<Cell>;

/// One way of reaching a cell.
struct PathStep {
    float cost = 0;
    PathParent parent;
};

/// What a strategy may ask of the search that calls it.
class IPathFinderInvoker {
public:
    virtual ~IPathFinderInvoker() = default;

    virtual Vector2 Source() const = 0;
    virtual std::span<const Cell> Destinations() const = 0;
    virtual bool IsDestination(Cell cell) const = 0;
    /// Its cost and its parent are final.
    virtual bool IsClosed(Cell cell) const = 0;
    /// The best so far. Raises for a cell that the search has not met.
    virtual float GetCost(Cell cell) const = 0;
    /// The plain step from the cell whose expansion last improved this one.
    virtual PathStep GetLastStep(Cell cell) const = 0;
    virtual NeighborList GetNeighborPositions(Cell cell) const = 0;
    virtual bool IsLineOfSight(Vector2 from, Vector2 to, float maxCost, float offset) const = 0;
};

} // namespace Vantrel
