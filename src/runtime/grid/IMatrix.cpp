/*
 * Adds queries on top of any `IMatrix`: passability under a cost limit, the passable cells around
 * a point, and thick rays. They build on the matrix's `GetCost` and `Raycast` and keep no state.
 */
#include "runtime/grid/IMatrix.h"

#include "runtime/grid/PathUtils.h"

namespace Vantrel {
namespace {

std::vector<Neighbor> KeepPassable(const IMatrix& matrix, const std::vector<DirectedCell>& candidates, int mask) {
    std::vector<Neighbor> passable;
    passable.reserve(candidates.size());
    for (const DirectedCell& candidate : candidates) {
        // No cost means that the mask may not cross the cell. A cost of zero is a value and
        // passes.
        if (const auto cost = matrix.GetCost(candidate.cell, mask)) {
            passable.push_back({candidate.cell, *cost});
        }
    }
    return passable;
}

} // namespace

NeighborList::NeighborList(std::span<const Neighbor> neighbors)
    : _items(std::make_shared<Neighbor[]>(neighbors.size())), _size(neighbors.size()) {
    std::copy(neighbors.begin(), neighbors.end(), _items.get());
}

bool IsPassable(const IMatrix& matrix, Cell cell, int mask, float maxCost) {
    const auto cost = matrix.GetCost(cell, mask);
    // The limit is inclusive: a cell that costs exactly `maxCost` is passable.
    return cost && *cost <= maxCost;
}

std::vector<Neighbor> GetNearestPositions(const IMatrix& matrix, Vector2 point, int mask) {
    return KeepPassable(matrix, PathUtils::FindNearestPositions(point), mask);
}

std::vector<Neighbor> GetNeighborPositions(const IMatrix& matrix, Vector2 point, int mask) {
    return KeepPassable(matrix, PathUtils::FindFourWayPositions(point), mask);
}

RayHit Raycast(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost, float offset) {
    const Vector2 direction = (to - from).Normalized();
    // The direction turned by a quarter: for (1, 0) and an offset of 0.5 the rays run at (0, 0.5)
    // and (0, -0.5), one unit apart.
    const Vector2 side = Vector2{-direction.y, direction.x} * offset;
    const RayHit left = matrix.Raycast(from + side, to + side, mask, maxCost);
    return offset == 0 ? left : EarlierHit(left, matrix.Raycast(from - side, to - side, mask, maxCost));
}

RayHit EarlierHit(RayHit a, RayHit b) {
    // A hit beats none, and on a tie `a` is returned. A negative hit, from a start inside a
    // blocked cell, comes before any other.
    return !a || (b && *b < *a) ? b : a;
}

} // namespace Vantrel
