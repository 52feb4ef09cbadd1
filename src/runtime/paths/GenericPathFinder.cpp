/*
 * Runs a best-first search whose path rule and score come from two strategies. `Process` marks the
 * destinations, seeds the cells around the source, then closes the queue's next cell and expands
 * it until no destination is pending. The strategies look back into the search through the invoker
 * interface, so the state they read must be set before they are called. Costs and traces come from
 * the visits of the latest search.
 */
#include "runtime/paths/GenericPathFinder.h"

#include "runtime/paths/detail/SearchTree.h"

namespace Vantrel {

std::unique_ptr<IPathFinder> GenericPathFinder::CreateAStar(const IMatrix& matrix, int mask) {
    return std::make_unique<GenericPathFinder>(matrix, mask, std::make_unique<AdjacentPathStrategy>(),
                                               std::make_unique<ManhattanScoreStrategy>());
}

std::unique_ptr<IPathFinder> GenericPathFinder::CreateThetaStar(const IMatrix& matrix, int mask, float raycastOffset,
                                                                float raycastMaxCost, bool useLazy) {
    const SightLimits limits{raycastOffset, raycastMaxCost};
    std::unique_ptr<IPathStrategy> strategy;
    if (useLazy) {
        strategy = std::make_unique<LazyThetaStarPathStrategy>(limits);
    } else {
        strategy = std::make_unique<ThetaStarPathStrategy>(limits);
    }
    return std::make_unique<GenericPathFinder>(matrix, mask, std::move(strategy),
                                               std::make_unique<ManhattanScoreStrategy>());
}

GenericPathFinder::GenericPathFinder(const IMatrix& matrix, int mask, std::unique_ptr<IPathStrategy> pathStrategy,
                                     std::unique_ptr<IPathScoreStrategy> scoreStrategy)
    : _matrix(matrix), _mask(mask), _pathStrategy(std::move(pathStrategy)), _scoreStrategy(std::move(scoreStrategy)) {}

void GenericPathFinder::Process(Vector2 source, std::span<const Cell> destinations) {
    CheckGridPoint(source);
    _source = source;
    _destinations.assign(destinations.begin(), destinations.end());
    _visits.clear();
    _queue.Clear();
    int pendingCount = 0;
    for (const Cell destination : destinations) {
        // The exchange returns the old mark, so a destination that is listed twice counts once.
        // Counted twice, it would never bring the count to zero, as a cell is closed only once.
        if (!std::exchange(_visits[destination].isDestination, true)) {
            ++pendingCount;
        }
    }
    // The score strategy can ask for the source and the destinations here, so both are set by now.
    // Seeding already needs its scores, so this cannot come later.
    _scoreStrategy->Initialize(*this);

    Seed();
    // Without a destination, the nearest seed is still closed.
    while (_queue.Count() > 0) {
        const Cell cell = _queue.Dequeue();
        const Visit& visit = Close(cell);
        pendingCount -= visit.isDestination ? 1 : 0;
        // Leaving before the expansion spares the neighbors of the last destination. They may thus
        // stay unmet, and asking for their cost then raises.
        if (pendingCount == 0) {
            break;
        }
        Expand(cell, visit);
    }
}

float GenericPathFinder::GetCost(Cell cell) const {
    return MetVisit(cell).cost;
}

PathTrace GenericPathFinder::Trace(Cell cell) const {
    // A cell that is still open could get another parent, so it has no trace yet.
    return IsClosed(cell) ? Detail::TraceBack(_visits, _source, cell) : PathTrace{};
}

bool GenericPathFinder::IsDestination(Cell cell) const {
    const Visit* visit = _visits.Find(cell);
    return visit && visit->isDestination;
}

bool GenericPathFinder::IsClosed(Cell cell) const {
    const Visit* visit = _visits.Find(cell);
    return visit && visit->isClosed;
}

PathStep GenericPathFinder::GetLastStep(Cell cell) const {
    const Visit& visit = MetVisit(cell);
    return {visit.lastStepCost, visit.lastStepFrom};
}

NeighborList GenericPathFinder::GetNeighborPositions(Cell cell) const {
    return _matrix.GetNeighborPositions(cell, _mask);
}

bool GenericPathFinder::IsLineOfSight(Vector2 from, Vector2 to, float maxCost, float offset) const {
    return !Raycast(_matrix, from, to, _mask, maxCost, offset);
}

const GenericPathFinder::Visit& GenericPathFinder::MetVisit(Cell cell) const {
    const Visit* visit = _visits.Find(cell);
    // Destinations get an entry before the search starts, so finding one does not prove that the
    // search came by.
    if (!visit || !visit->isMet) {
        RaiseUnknownCell(cell, "was not met by the latest search");
    }
    return *visit;
}

void GenericPathFinder::Seed() {
    // The qualifier is needed because the member function of the same name hides the free one.
    for (const auto& [cell, cellCost] : Vantrel::GetNeighborPositions(_matrix, _source, _mask)) {
        Visit& visit = _visits[cell];
        // A cell of cost 2 whose center is 0.5 away starts at 2.5, or at 0.5 if it is a
        // destination.
        visit.cost = (cell.Center() - _source).Length() + (visit.isDestination ? 0 : cellCost);
        visit.isMet = visit.isSeed = visit.isSourceChild = true;
        _queue.Enqueue(cell, visit.cost + _scoreStrategy->CalculateScore(cell));
    }
}

const GenericPathFinder::Visit& GenericPathFinder::Close(Cell cell) {
    Visit& visit = _visits[cell];
    // The strategy may correct a cost and parent that were accepted earlier; an empty answer keeps
    // them. Seeds are left out, as they are reached straight from the source. The cell is marked
    // closed only afterwards, so the strategy still sees it as open.
    if (const auto repair = visit.isSeed ? std::nullopt : _pathStrategy->SetVertex(*this, visit.parent, cell)) {
        visit.cost = repair->cost;
        visit.parent = repair->parent;
    }
    visit.isClosed = true;
    return visit;
}

void GenericPathFinder::Expand(Cell cell, const Visit& visit) {
    for (const auto& [nextCell, cellCost] : GetNeighborPositions(cell)) {
        Visit& next = _visits[nextCell];
        // A closed cell is not reopened, even for a cheaper offer, which keeps traced costs final.
        if (next.isClosed) {
            continue;
        }
        next.isMet = true;
        const float cost = visit.cost + (next.isDestination ? 0 : cellCost);
        // `cost` covers the way so far and the cell's own cost, but not the length of the step.
        // From a cell at 3 into one of cost 2 it is 5, and the plain step recorded below is 6.
        const PathStep offer = _pathStrategy->ComputeCost(*this, visit.parent, cell, nextCell, cost);
        // An unmet cell starts at the largest float, so a first ordinary offer wins. On a tie the
        // earlier way stays.
        if (offer.cost < next.cost) {
            next.cost = offer.cost;
            // No way is straighter than the one from the source, so a cell that has it keeps it.
            next.isSourceChild = next.isSourceChild || !offer.parent;
            // An empty parent stands for the source itself.
            next.parent = next.isSourceChild ? PathParent{} : offer.parent;
            next.lastStepFrom = cell;
            next.lastStepCost = cost + 1;
            // The queue is ordered by cost plus score, while the visit keeps the bare cost that
            // later steps build on.
            _queue.Enqueue(nextCell, offer.cost + _scoreStrategy->CalculateScore(nextCell));
        }
    }
}

} // namespace Vantrel
