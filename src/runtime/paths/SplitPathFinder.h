#pragma once

#include "runtime/paths/IPathFinder.h"

#include <memory>

namespace Vantrel {

/// Subdivides another finder's traces, so that their points are at most `maxDistance` apart, and cuts them off
/// after `maxPoints`.
class SplitPathFinder final : public IPathFinder {
public:
    /// A distance that is not positive is logged.
    SplitPathFinder(std::unique_ptr<IPathFinder> pathFinder, float maxDistance, int maxPoints);

    void Process(Vector2 source, std::span<const Cell> destinations) override;
    float GetCost(Cell cell) const override;
    PathTrace Trace(Cell cell) const override;

private:
    std::unique_ptr<IPathFinder> _pathFinder;
    float _maxDistance;
    int _maxPoints;
};

std::unique_ptr<IPathFinder> Split(std::unique_ptr<IPathFinder> pathFinder, float maxDistance, int maxPoints);

} // namespace Vantrel
