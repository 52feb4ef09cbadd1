#include "runtime/movement/PursuitFinders.h"

#include "runtime/grid/MoveDirectionExtensions.h"
#include "runtime/movement/RoamingFinders.h"

namespace Vantrel {
namespace {

/// How far beyond its distance an escaping agent feels safe.
constexpr float EscapeMargin = 2;

Vector2 GapBetween(Vector2 a, Vector2 b) {
    CheckGridPoint(a);
    CheckGridPoint(b);
    return {std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

} // namespace

std::optional<Vector2> TargetPositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    using enum MoveDirection;
    const Vector2 target = _target->Position();
    const Vector2 gap = GapBetween(position, target);
    if (gap.x < _threshold && gap.y <= _distance) {
        return Approach(position, {position.x, target.y}, position.y < target.y ? Up : Down);
    }
    if (gap.y < _threshold && gap.x <= _distance) {
        return Approach(position, {target.x, position.y}, position.x < target.x ? Right : Left);
    }
    return std::nullopt;
}

std::optional<Vector2> TargetPositionFinder::Approach(Vector2 position, Vector2 end, MoveDirection direction) const {
    const Cell step = ToVector2Int(direction);
    const Cell beyond = NearestCell(end) + step;
    for (Cell cell = NearestCell(position); cell != beyond; cell = cell + step) {
        if (!IsPassable(_matrix, cell, _mask, _maxCost)) {
            return std::nullopt;
        }
    }
    const auto next = PathUtils::FindPosition(position, direction);
    return next ? std::optional(next->Center()) : std::nullopt;
}

std::optional<Vector2> ChasePositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    const Vector2 target = _target->Position();
    if (NearlyEqual(target, position)) {
        return target;
    }
    const Vector2 gap = GapBetween(position, target);
    if (gap.x > _distanceX || gap.y > _distanceY || gap.x + gap.y > _distance) {
        return std::nullopt;
    }
    const auto path = FindSingle(*_pathFinder, position, target);
    if (!path || path->cost > _distance) {
        return std::nullopt;
    }
    return path->points.empty() ? target : path->points.front();
}

std::optional<Vector2> EscapePositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const Vector2 target = _target->Position();
    if (const Vector2 gap = GapBetween(position, target); gap.x + gap.y > _distance + EscapeMargin) {
        return RandomPositionFinder(_matrix, _mask).Find(position, direction);
    }
    std::vector<Vector2> candidates;
    for (const Neighbor& neighbor : GetNeighborPositions(_matrix, position, _mask)) {
        candidates.push_back(neighbor.cell.Center());
    }
    if (candidates.empty()) {
        return std::nullopt;
    }

    const auto paths = Vantrel::Find(*_pathFinder, target, candidates);
    std::optional<Vector2> best;
    float bestCost = 0;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (!paths[index]) {
            continue;
        }
        // A search reaches its own source by going out and back, which would make the target's cell look far.
        const float cost = NearlyEqual(candidates[index], target) ? 0 : paths[index]->cost;
        if (!best || cost > bestCost) {
            best = candidates[index];
            bestCost = cost;
        }
    }
    return best;
}

} // namespace Vantrel
