#pragma once

#include "runtime/grid/CellMap.h"
#include "runtime/paths/IPathFinder.h"
#include "runtime/paths/PathScoreStrategy.h"
#include "runtime/paths/PathStrategy.h"
#include "runtime/queues/HeapPriorityQueue.h"

namespace Vantrel {

/// A best-first search that ends as soon as every destination is closed. Entering a destination is free.
class GenericPathFinder final : public IPathFinder, private IPathFinderInvoker {
public:
    static std::unique_ptr<IPathFinder> CreateAStar(const IMatrix& matrix, int mask);
    static std::unique_ptr<IPathFinder> CreateThetaStar(const IMatrix& matrix, int mask, float raycastOffset,
                                                        float raycastMaxCost, bool useLazy);

    GenericPathFinder(const IMatrix& matrix, int mask, std::unique_ptr<IPathStrategy> pathStrategy,
                      std::unique_ptr<IPathScoreStrategy> scoreStrategy);

    /// Without a destination, it forgets the search before and searches nothing.
    void Process(Vector2 source, std::span<const Cell> destinations) override;
    /// Final only for a cell that has a trace.
    float GetCost(Cell cell) const override;
    PathTrace Trace(Cell cell) const override;

private:
    struct Visit {
        float cost = std::numeric_limits<float>::max();
        PathParent parent;
        /// The cell whose expansion last improved this one, and the cost of the plain step from there.
        Cell lastStepFrom;
        float lastStepCost = 0;
        bool isDestination = false;
        bool isMet = false;
        bool isSeed = false;
        bool isSourceChild = false;
        bool isClosed = false;
    };

    Vector2 Source() const override { return _source; }
    std::span<const Cell> Destinations() const override { return _destinations; }
    bool IsDestination(Cell cell) const override;
    bool IsClosed(Cell cell) const override;
    PathStep GetLastStep(Cell cell) const override;
    NeighborList GetNeighborPositions(Cell cell) const override;
    bool IsLineOfSight(Vector2 from, Vector2 to, float maxCost, float offset) const override;

    const Visit& MetVisit(Cell cell) const;
    void Seed();
    const Visit& Close(Cell cell);
    void Expand(Cell cell, const Visit& visit);

    const IMatrix& _matrix;
    int _mask;
    std::unique_ptr<IPathStrategy> _pathStrategy;
    std::unique_ptr<IPathScoreStrategy> _scoreStrategy;
    Vector2 _source;
    std::vector<Cell> _destinations;
    CellMap<Visit> _visits;
    HeapPriorityQueue<Cell, CellMap<HeapPosition>> _queue;
};

} // namespace Vantrel
