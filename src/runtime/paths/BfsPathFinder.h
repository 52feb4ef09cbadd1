#pragma once

#include "runtime/grid/CellMap.h"
#include "runtime/grid/IMatrix.h"
#include "runtime/paths/IPathFinder.h"
#include "runtime/queues/HeapPriorityQueue.h"

#include <unordered_set>

namespace Vantrel {

/// A breadth-first search: every step costs one, whatever the cells cost. Asked again from the same source it
/// goes on where it stopped, and so does not notice changes among the cells it has reached. A new search for a
/// cell right beside its source covers all that can be reached.
class BfsPathFinder final : public IPathFinder {
public:
    BfsPathFinder(const IMatrix& matrix, int mask) : _matrix(matrix), _mask(mask) {}

    /// A new search expands its first cell even without a destination; then any goes on while one is pending.
    void Process(Vector2 source, std::span<const Cell> destinations) override;
    float GetCost(Cell cell) const override;
    PathTrace Trace(Cell cell) const override;

private:
    struct Visit {
        float cost = 0;
        std::optional<Cell> parent;
    };

    void Seed();
    void Expand(Cell cell);

    const IMatrix& _matrix;
    int _mask;
    Vector2 _source;
    /// Where the stored search began; within rounding noise of `_source`.
    std::optional<Vector2> _origin;
    std::unordered_set<Cell, Vector2IntMatrixComparer> _pendingDestinations;
    CellMap<Visit> _visits;
    HeapPriorityQueue<Cell, std::unordered_map<Cell, HeapPosition, Vector2IntMatrixComparer>> _seeds;
    /// Every reached cell; those from `_expandedCount` on are the frontier.
    std::vector<Cell> _queue;
    std::size_t _expandedCount = 0;
};

} // namespace Vantrel
