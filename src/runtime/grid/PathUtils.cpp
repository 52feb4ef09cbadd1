/*
 * Converts between points on the grid's lines and the cells around them, moves a point towards a
 * target, and trims a found path to its real ends. `FindPosition` relies on the directions that
 * `ConvertToVectorInt` attaches to its cells, while `Translate` and `NormalizePath` work on plain
 * distances.
 */
#include "runtime/grid/PathUtils.h"

#include "runtime/grid/MoveDirectionExtensions.h"

namespace Vantrel::PathUtils {
namespace {

/// The point is on the end of a path, or on the unit step from there to the next position.
bool Replaces(Vector2 point, Vector2 end, Vector2 next) {
    // The two distances add up to 1 only on the segment itself when the step has length 1. Over a
    // longer step the sum exceeds 1, so just the end point counts.
    return NearlyEqual(end, point) || Host::NearlyEqual((end - point).Length() + (next - point).Length(), 1);
}

} // namespace

std::vector<DirectedCell> ConvertToVectorInt(Vector2 point, bool includeStanding) {
    using enum MoveDirection;
    CheckGridPoint(point);
    const Cell low{Host::FloorToInt(point.x), Host::FloorToInt(point.y)};
    // Negating around the floor rounds up, so `low` and `high` agree on an axis where the
    // coordinate is whole. The point (2.5, 1) gives (2, 1) with Left and (3, 1) with Right.
    const Cell high{-Host::FloorToInt(-point.x), -Host::FloorToInt(-point.y)};
    if (low == high) {
        if (!includeStanding) {
            return {{low}};
        }
        const auto step = [low](MoveDirection move) { return DirectedCell{low + ToVector2Int(move), move}; };
        return {step(Up), step(Down), step(Right), step(Left)};
    }
    if (low.x == high.x) {
        return {{low, Down}, {high, Up}};
    }
    if (low.y == high.y) {
        return {{low, Left}, {high, Right}};
    }
    return {{low}, {{high.x, low.y}}, {{low.x, high.y}}, {high}};
}

std::optional<Cell> FindPosition(Vector2 point, MoveDirection direction) {
    const Cell step = ToVector2Int(direction);
    for (const DirectedCell& candidate : FindFourWayPositions(point)) {
        if (!candidate.direction) {
            throw Host::IndexOutOfRangeError("The point lies off both axes of the grid");
        }
        if (ToVector2Int(*candidate.direction) == step) {
            return candidate.cell;
        }
    }
    return std::nullopt;
}

Translation Translate(Vector2 position, Vector2 target, Vector2 direction, float distance) {
    CheckGridPoint(position);
    CheckGridPoint(target);
    const float length = (target - position).Length();
    if (length < distance) {
        return {target, distance - length, true};
    }
    const Vector2 moved = position + direction * distance;
    // Snapping to the target ends the move when rounding leaves the point a hair short of it.
    return NearlyEqual(moved, target) ? Translation{target, 0, true} : Translation{moved, 0, false};
}

TrimmedPath NormalizePath(Vector2 source, Vector2 destination, std::span<const Vector2> positions) {
    if (positions.empty()) {
        throw Host::IndexOutOfRangeError("The path is empty");
    }
    const std::ptrdiff_t end = std::ssize(positions) - 1;
    const std::ptrdiff_t first = end > 0 && Replaces(source, positions[0], positions[1]) ? 1 : 0;
    // With two positions both ends can be dropped, leaving `last` one below `first`. The points
    // are then empty and the cost still holds: from 0.25 to 0.75 between 0 and 1 it is 0.75 - 1 +
    // 0.75 = 0.5.
    const std::ptrdiff_t last = end > 0 && Replaces(destination, positions[end], positions[end - 1]) ? end - 1 : end;
    return {.points = {positions.begin() + first, positions.begin() + last + 1},
            .cost = (positions[first] - source).Length() + static_cast<float>(last - first) +
                    (positions[last] - destination).Length()};
}

} // namespace Vantrel::PathUtils
