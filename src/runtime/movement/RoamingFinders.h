#pragma once

#include "runtime/grid/IMatrix.h"
#include "runtime/movement/IPositionFinder.h"

namespace Vantrel {

/// Any passable cell around the agent.
class RandomPositionFinder final : public IPositionFinder {
public:
    RandomPositionFinder(const IMatrix& matrix, int mask) : _matrix(matrix), _mask(mask) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    const IMatrix& _matrix;
    int _mask;
};

/// The next cell ahead of an agent that moves along an axis.
class StraightPositionFinder final : public IPositionFinder {
public:
    StraightPositionFinder(const IMatrix& matrix, int mask, float maxCost)
        : _matrix(matrix), _mask(mask), _maxCost(maxCost) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    const IMatrix& _matrix;
    int _mask;
    float _maxCost;
};

/// Turns whenever it can, to the left first if `isCcw`; otherwise goes straight on, and otherwise back.
class TurnPositionFinder final : public IPositionFinder {
public:
    TurnPositionFinder(const IMatrix& matrix, bool isCcw, int mask, float maxCost)
        : _matrix(matrix), _isCcw(isCcw), _mask(mask), _maxCost(maxCost) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    const IMatrix& _matrix;
    bool _isCcw;
    int _mask;
    float _maxCost;
};

/// Tacks towards another finder's waypoints, in legs of `width` at `angle` degrees to either side in turn. A leg
/// ends half a cell before an obstacle.
class ZigzagPositionFinder final : public IPositionFinder {
public:
    ZigzagPositionFinder(std::unique_ptr<IPositionFinder> finder, const IMatrix& matrix, float angle, float width,
                         int mask, float raycastMaxCost)
        : _finder(std::move(finder)),
          _matrix(matrix),
          _angle(angle),
          _width(width),
          _mask(mask),
          _raycastMaxCost(raycastMaxCost) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override;

private:
    std::unique_ptr<IPositionFinder> _finder;
    const IMatrix& _matrix;
    float _angle;
    float _width;
    int _mask;
    float _raycastMaxCost;
};

} // namespace Vantrel
