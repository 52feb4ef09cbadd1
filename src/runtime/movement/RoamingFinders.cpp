/*
 * Picks waypoints for an agent that wanders with no target of its own. Each call works from the
 * position and, apart from the random choice, from the direction of the last move; an empty result
 * means that no step was found. Three of the finders answer with the center of a passable cell
 * beside the agent. The zigzag one bends the waypoint of the finder it wraps, so its legs can end
 * between centers.
 */
#include "runtime/movement/RoamingFinders.h"

#include "host/core/Random.h"
#include "runtime/grid/MoveDirectionExtensions.h"
#include "runtime/grid/PathUtils.h"

namespace Vantrel {
namespace {

std::optional<MoveDirection> HeadingOf(std::optional<Vector2> direction) {
    return direction ? ToMoveDirection(*direction) : std::nullopt;
}

/// False too when the angle between the two is too small to measure.
bool PointsRightOf(Vector2 direction, Vector2 line) {
    // Both squared lengths are multiplied under one root. The bound on the result is tested first
    // and keeps a zero vector out of the division below.
    const float lengths = std::sqrt(line.SquaredLength() * direction.SquaredLength());
    // The sign of the cross product tells the side: for line (1, 0) and direction (0, -1) it is 1
    // * -1 - 0 * 0 = -1, so the answer is true. Parallel vectors give 0 and so false.
    return lengths >= 1e-15f && Dot(line, direction) / lengths < 1 && line.x * direction.y - line.y * direction.x < 0;
}

} // namespace

std::optional<Vector2> RandomPositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    const std::vector<Neighbor> candidates = GetNeighborPositions(_matrix, position, _mask);
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[Shared<Host::Random>().Range(0, static_cast<int>(candidates.size()))].cell.Center();
}

std::optional<Vector2> StraightPositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const auto heading = HeadingOf(direction);
    const auto cell = heading ? PathUtils::FindPosition(position, *heading) : std::nullopt;
    if (!cell || !IsPassable(_matrix, *cell, _mask, _maxCost)) {
        return std::nullopt;
    }
    return cell->Center();
}

std::optional<Vector2> TurnPositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const auto heading = HeadingOf(direction);
    if (!heading) {
        return std::nullopt;
    }
    const std::vector<DirectedCell> candidates = PathUtils::FindFourWayPositions(position);
    // The wishes form the outer loop, so their order decides and not that of the candidates. The
    // way back comes last and is taken only if both turns and the way ahead are blocked.
    for (const MoveDirection wish :
         {GetTurn(*heading, _isCcw), GetTurn(*heading, !_isCcw), *heading, GetOpposite(*heading)}) {
        for (const DirectedCell& candidate : candidates) {
            if (candidate.direction == wish && IsPassable(_matrix, candidate.cell, _mask, _maxCost)) {
                return candidate.cell.Center();
            }
        }
    }
    return std::nullopt;
}

std::optional<Vector2> ZigzagPositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const auto waypoint = _finder->Find(position, direction);
    if (!waypoint) {
        return std::nullopt;
    }
    const Vector2 line = (*waypoint - position).Normalized();
    // The side is read from the last direction, not stored: after a leg to the right of the line
    // the next one turns by `_angle`, otherwise by `-_angle`. A first leg, without a direction,
    // turns by `_angle`.
    const Vector2 zig = line.Rotated(!direction || PointsRightOf(*direction, line) ? _angle : -_angle);
    const Vector2 end = position + zig * _width;
    const RayHit hit = _matrix.Raycast(position, end, _mask, _raycastMaxCost);
    // The hit is a fraction of the leg. With a width of 4 and a hit at 0.5, the obstacle is 2 away
    // and the leg ends at 1.5.
    return hit ? Lerp(position, end, std::clamp(*hit, 0.0f, 1.0f)) - zig * 0.5f : end;
}

} // namespace Vantrel
