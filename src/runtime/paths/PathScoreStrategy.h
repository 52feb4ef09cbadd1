#pragma once

#include "runtime/paths/IPathFinderInvoker.h"

namespace Vantrel {

/// The estimate of a best-first search: what is still to pay from a cell.
class IPathScoreStrategy {
public:
    virtual ~IPathScoreStrategy() = default;

    /// At the start of each search.
    virtual void Initialize(const IPathFinderInvoker& invoker) = 0;
    virtual float CalculateScore(Cell cell) const = 0;
};

/// The mean distance along the axes to the destinations. It knows nothing of links, so a short cut through one
/// can be missed.
class ManhattanScoreStrategy final : public IPathScoreStrategy {
public:
    void Initialize(const IPathFinderInvoker& invoker) override {
        _destinations = invoker.Destinations();
        _coefficient = 1 / static_cast<float>(_destinations.size());
    }

    float CalculateScore(Cell cell) const override {
        std::int64_t sum = 0;
        for (const Cell destination : _destinations) {
            sum += std::abs(std::int64_t{cell.x} - destination.x) + std::abs(std::int64_t{cell.y} - destination.y);
        }
        return static_cast<float>(sum) * _coefficient;
    }

private:
    std::span<const Cell> _destinations;
    float _coefficient = 0;
};

/// No estimate: the search spreads evenly, and with the adjacent step rule always finds the cheapest path.
class ZeroScoreStrategy final : public IPathScoreStrategy {
public:
    void Initialize(const IPathFinderInvoker&) override {}
    float CalculateScore(Cell) const override { return 0; }
};

} // namespace Vantrel
