#pragma once

#include "runtime/core/MoveDirection.h"
#include "runtime/grid/Cell.h"

#include <optional>
#include <span>
#include <vector>

namespace Vantrel {

struct DirectedCell {
    Cell cell;
    /// The move from a point to the cell, if it runs along an axis.
    std::optional<MoveDirection> direction;

    friend bool operator==(const DirectedCell&, const DirectedCell&) = default;
};

struct Translation {
    Vector2 position;
    /// The distance that was not needed.
    float remaining = 0;
    bool isReached = false;
};

/// The points that lie between a source and a destination.
struct TrimmedPath {
    std::vector<Vector2> points;
    float cost = 0;
};

namespace PathUtils {

/// The two or four cells that a point lies between. A point on a cell's centre gives that cell's four
/// neighbours with `includeStanding`, and the cell itself without.
std::vector<DirectedCell> ConvertToVectorInt(Vector2 point, bool includeStanding);

inline std::vector<DirectedCell> FindNearestPositions(Vector2 point) {
    return ConvertToVectorInt(point, false);
}

inline std::vector<DirectedCell> FindFourWayPositions(Vector2 point) {
    return ConvertToVectorInt(point, true);
}

/// The next cell in a direction; none across the line that the point lies on. Raises for a point off both axes.
std::optional<Cell> FindPosition(Vector2 point, MoveDirection direction);

/// Advances a point, but not past the target. `direction` is the unit vector towards the target.
Translation Translate(Vector2 position, Vector2 target, Vector2 direction, float distance);

/// Drops the first and the last position where the source or the destination makes them needless. Each step
/// between kept positions costs one, whatever its length. Raises if there are no positions.
TrimmedPath NormalizePath(Vector2 source, Vector2 destination, std::span<const Vector2> positions);

} // namespace PathUtils
} // namespace Vantrel
