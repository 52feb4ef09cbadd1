/*
 * Decides, for a best-first search, which parent a cell gets and at what cost. The search asks
 * `ComputeCost` for an offer while it expands a cell, and `SetVertex` just before it closes one.
 * The strategies keep no state of a search: costs, neighbours and sight all come from the invoker,
 * and an empty parent stands for the source point.
 */
#include "runtime/paths/PathStrategy.h"

namespace Vantrel {
namespace {

Vector2 PointOf(const IPathFinderInvoker& invoker, PathParent parent) {
    return parent ? parent->Center() : invoker.Source();
}

bool Sees(const IPathFinderInvoker& invoker, PathParent parent, Cell cell, SightLimits limits) {
    return invoker.IsLineOfSight(PointOf(invoker, parent), cell.Center(), limits.raycastMaxCost, limits.raycastOffset);
}

PathStep StraightFrom(const IPathFinderInvoker& invoker, PathParent parent, Cell cell) {
    // The source itself costs 0. From a parent that cost 2, with centres 3 and 4 apart along the
    // axes, the result is 2 + 5 = 7; what the cells in between cost is not added.
    return {(parent ? invoker.GetCost(*parent) : 0) + (cell.Center() - PointOf(invoker, parent)).Length(), parent};
}

bool LeadsTo(const IPathFinderInvoker& invoker, Cell from, Cell to) {
    const NeighborList neighbors = invoker.GetNeighborPositions(from);
    return std::any_of(neighbors.begin(), neighbors.end(), [to](const Neighbor& next) { return next.cell == to; });
}

} // namespace

PathStep AdjacentPathStrategy::ComputeCost(const IPathFinderInvoker&, PathParent, Cell position, Cell,
                                           float cost) const {
    return {cost + 1, position};
}

PathStep ThetaStarPathStrategy::ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Cell position,
                                            Cell nextPosition, float cost) const {
    const PathStep straight = StraightFrom(invoker, parent, nextPosition);
    // The comparison comes first, so a ray is cast only for a line that would improve the
    // neighbour.
    if (straight.cost < invoker.GetCost(nextPosition) && Sees(invoker, parent, nextPosition, _limits)) {
        return straight;
    }
    return {cost + 1, position};
}

// An empty result keeps the way that the cell already has. Otherwise the assumed line was blocked,
// and the cell is joined to its cheapest closed neighbour instead.
std::optional<PathStep> LazyThetaStarPathStrategy::SetVertex(const IPathFinderInvoker& invoker, PathParent parent,
                                                             Cell position) const {
    if (Sees(invoker, parent, position, _limits)) {
        return std::nullopt;
    }
    std::optional<PathStep> best;
    for (const auto& [cell, cellCost] : invoker.GetNeighborPositions(position)) {
        // Links are one-way, so not every neighbour can be come from.
        if (!invoker.IsClosed(cell) || !LeadsTo(invoker, cell, position)) {
            continue;
        }
        // A destination's own entry cost is waived: a neighbour with entry cost 2 and path cost 5
        // offers 8, or 6 if it is a destination.
        const float cost = (invoker.IsDestination(cell) ? 0 : cellCost) + invoker.GetCost(cell) + 1;
        if (!best || cost < best->cost) {
            best = {cost, cell};
        }
    }
    // With no closed neighbour leading here, the step remembered by the search is used.
    return best ? best : invoker.GetLastStep(position);
}

PathStep LazyThetaStarPathStrategy::ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Cell,
                                                Cell nextPosition, float) const {
    // No ray is cast here; `SetVertex` checks the line later.
    return StraightFrom(invoker, parent, nextPosition);
}

} // namespace Vantrel
