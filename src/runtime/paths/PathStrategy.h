#pragma once

#include "runtime/paths/IPathFinderInvoker.h"

namespace Vantrel {

/// The step rule of a best-first search.
class IPathStrategy {
public:
    virtual ~IPathStrategy() = default;

    /// May replace the way to a cell, just before the cell is closed. Not asked for the cells around the source.
    virtual std::optional<PathStep> SetVertex(const IPathFinderInvoker& /*invoker*/, PathParent /*parent*/,
                                              Cell /*position*/) const {
        return std::nullopt;
    }

    /// The way that the expanded cell `position`, which came from `parent`, offers to its neighbour; the search
    /// takes it if it is cheaper than the one it knows. `cost` is the expanded cell's cost plus what entering
    /// the neighbour costs.
    virtual PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Cell position, Cell nextPosition,
                                 float cost) const = 0;
};

/// A*: paths run from cell to cell.
class AdjacentPathStrategy final : public IPathStrategy {
public:
    PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Cell position, Cell nextPosition,
                         float cost) const override;
};

/// What a straight line must keep clear of.
struct SightLimits {
    /// Half the width of the line.
    float raycastOffset = 0;
    /// Cells that cost more are in the way.
    float raycastMaxCost = 0;
};

/// Theta*: paths run straight wherever there is a line of sight.
class ThetaStarPathStrategy final : public IPathStrategy {
public:
    explicit ThetaStarPathStrategy(SightLimits limits) : _limits(limits) {}

    PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Cell position, Cell nextPosition,
                         float cost) const override;

private:
    SightLimits _limits;
};

/// Lazy Theta*: takes the line of sight for granted, and casts a ray only for the cells that are closed.
class LazyThetaStarPathStrategy final : public IPathStrategy {
public:
    explicit LazyThetaStarPathStrategy(SightLimits limits) : _limits(limits) {}

    std::optional<PathStep> SetVertex(const IPathFinderInvoker& invoker, PathParent parent,
                                      Cell position) const override;
    PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Cell position, Cell nextPosition,
                         float cost) const override;

private:
    SightLimits _limits;
};

} // namespace Vantrel
