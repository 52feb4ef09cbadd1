/*
 * Searches a grid breadth-first from a point and keeps the reached cells for later calls.
 * `Process` either seeds a new search or resumes the stored one, then expands the queue until
 * nothing is pending or no cell is left. Costs and traces are only read from the stored visits.
 */
#include "runtime/paths/BfsPathFinder.h"

#include "runtime/paths/detail/SearchTree.h"

namespace Vantrel {

void BfsPathFinder::Process(Vector2 source, std::span<const Cell> destinations) {
    CheckGridPoint(source);
    _source = source;
    _pendingDestinations.clear();
    const bool isResumed = _origin && NearlyEqual(*_origin, source);
    for (const Cell destination : destinations) {
        // Expansion strikes off newly reached cells only. A resumed search must therefore leave
        // out those it already knows, or it would run on through the whole grid for them.
        if (!isResumed || !_visits.Find(destination)) {
            _pendingDestinations.insert(destination);
        }
    }
    if (!isResumed) {
        Seed();
        // A new search looks for what is pending only once it has expanded a cell.
        if (!_queue.empty()) {
            Expand(_queue[_expandedCount++]);
        }
    }
    while (!_pendingDestinations.empty() && _expandedCount < _queue.size()) {
        Expand(_queue[_expandedCount++]);
    }
}

float BfsPathFinder::GetCost(Cell cell) const {
    const Visit* visit = _visits.Find(cell);
    if (!visit) {
        RaiseUnknownCell(cell, "was not reached");
    }
    return visit->cost;
}

PathTrace BfsPathFinder::Trace(Cell cell) const {
    return _visits.Find(cell) ? Detail::TraceBack(_visits, _source, cell) : PathTrace{};
}

void BfsPathFinder::Seed() {
    _origin = _source;
    _visits.clear();
    _queue.clear();
    _expandedCount = 0;
    for (const Neighbor& seed : GetNeighborPositions(_matrix, _source, _mask)) {
        const float distance = (seed.cell.Center() - _source).Length();
        _visits[seed.cell] = {distance};
        _seeds.Enqueue(seed.cell, distance);
    }
    // Seeds lie at different distances from the source, so they pass through the heap to enter the
    // queue in that order.
    while (_seeds.Count() > 0) {
        _queue.push_back(_seeds.Dequeue());
    }
}

void BfsPathFinder::Expand(Cell cell) {
    // A seed 0.5 from the source gives its new neighbors 1.5, and those give theirs 2.5.
    const float nextCost = GetCost(cell) + 1;
    for (const Neighbor& next : _matrix.GetNeighborPositions(cell, _mask)) {
        // The first visit stands, so each cell joins the queue once and keeps its first parent.
        if (!_visits.Find(next.cell)) {
            _visits[next.cell] = {nextCost, cell};
            _queue.push_back(next.cell);
            _pendingDestinations.erase(next.cell);
        }
    }
}

} // namespace Vantrel
