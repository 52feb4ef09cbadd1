#pragma once

#include "runtime/grid/IMatrix.h"
#include "runtime/movement/IPositionFinder.h"
#include "runtime/movement/Target.h"
#include "runtime/paths/IPathFinder.h"

namespace Vantrel {

/// Steps towards a target that is in plain sight along a row or a column: less than `threshold` off that line,
/// and at most `distance` away on it.
class TargetPositionFinder final : public IPositionFinder {
public:
    TargetPositionFinder(const IMatrix& matrix, std::shared_ptr<const ITarget> target, float distance, float threshold,
                         int mask, float maxCost)
        : _matrix(matrix),
          _target(std::move(target)),
          _distance(distance),
          _threshold(threshold),
          _mask(mask),
          _maxCost(maxCost) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    /// `end` lies from `position` in that direction.
    std::optional<Vector2> Approach(Vector2 position, Vector2 end, MoveDirection direction) const;

    const IMatrix& _matrix;
    std::shared_ptr<const ITarget> _target;
    float _distance;
    float _threshold;
    int _mask;
    float _maxCost;
};

/// Follows the path to a target, as long as that costs at most `distance`.
class ChasePositionFinder final : public IPositionFinder {
public:
    ChasePositionFinder(std::shared_ptr<const ITarget> target, float distance, std::unique_ptr<IPathFinder> pathFinder)
        : ChasePositionFinder(std::move(target), distance, distance, distance, std::move(pathFinder)) {}

    /// With a limit of its own for each axis.
    ChasePositionFinder(std::shared_ptr<const ITarget> target, float distance, float distanceX, float distanceY,
                        std::unique_ptr<IPathFinder> pathFinder)
        : _target(std::move(target)),
          _distance(distance),
          _distanceX(distanceX),
          _distanceY(distanceY),
          _pathFinder(std::move(pathFinder)) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    std::shared_ptr<const ITarget> _target;
    float _distance;
    float _distanceX;
    float _distanceY;
    std::unique_ptr<IPathFinder> _pathFinder;
};

/// Steps to the cell that a target has the longest way to, and wanders while that is well beyond `distance`.
class EscapePositionFinder final : public IPositionFinder {
public:
    EscapePositionFinder(const IMatrix& matrix, std::shared_ptr<const ITarget> target, float distance,
                         std::unique_ptr<IPathFinder> pathFinder, int mask)
        : _matrix(matrix),
          _target(std::move(target)),
          _distance(distance),
          _pathFinder(std::move(pathFinder)),
          _mask(mask) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    const IMatrix& _matrix;
    std::shared_ptr<const ITarget> _target;
    float _distance;
    std::unique_ptr<IPathFinder> _pathFinder;
    int _mask;
};

} // namespace Vantrel
