#include "runtime/grid/Traversal.h"

#include "runtime/core/FunctionRef.h"

namespace Vantrel {
namespace {

constexpr float Largest = std::numeric_limits<float>::max();

/// A segment's course along one axis, shifted so that the floor of a coordinate is its cell.
struct AxisWalk {
    AxisWalk(float from, float to) {
        const float start = from + 0.5f;
        const float end = to + 0.5f;
        cell = Host::FloorToInt(start);
        step = (end > start) - (end < start);
        crossings = std::abs(Host::FloorToInt(end) - cell);
        length = std::abs(end - start);
        toBorder = step > 0 ? static_cast<float>(cell + 1) - start : start - static_cast<float>(cell);
    }

    /// Orders this axis's first crossing against the other's.
    float Lead(const AxisWalk& other) const { return step == 0 ? Largest : toBorder * other.length; }

    int cell;
    int step;
    int crossings;
    float length;
    float toBorder;
};

/// The fraction at which a segment enters a cell's stretch of one axis.
float FindEntry(float from, float to, float center) {
    if (to == from) {
        return -Largest;
    }
    return std::min((center - 0.5f - from) / (to - from), (center + 0.5f - from) / (to - from));
}

float FindIntersection(Vector2 from, Vector2 to, Cell cell) {
    return std::max(FindEntry(from.x, to.x, cell.Center().x), FindEntry(from.y, to.y, cell.Center().y));
}

using CellTest = FunctionRef<bool(Cell)>;

/// Tests the crossing of the line between the columns `column` and `column + 1`.
RayHit TestSlash(Vector2 from, Vector2 to, int column, CellTest isFree) {
    const float fraction = std::clamp((static_cast<float>(column) + 0.5f - from.x) / (to.x - from.x), 0.0f, 1.0f);
    const int row = Host::RoundToInt(Host::Lerp(from.y, to.y, fraction));
    return isFree({column, row}) && isFree({column + 1, row}) ? RayHit{} : fraction;
}

/// Tests the lines between columns, in the order they are crossed.
RayHit CheckCollision(Vector2 from, Vector2 to, CellTest isFree) {
    const int first = Host::RoundToInt(from.x);
    const int last = Host::RoundToInt(to.x);
    for (int column = first; column < last; ++column) {
        if (const RayHit hit = TestSlash(from, to, column, isFree)) {
            return hit;
        }
    }
    for (int column = first - 1; column >= last; --column) {
        if (const RayHit hit = TestSlash(to, from, column, isFree)) {
            return 1 - *hit;
        }
    }
    return std::nullopt;
}

} // namespace

RayHit RaycastBresenham(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost) {
    CheckGridPoint(from);
    CheckGridPoint(to);
    AxisWalk x(from.x, to.x);
    AxisWalk y(from.y, to.y);
    float error = x.Lead(y) - y.Lead(x);
    for (int remaining = x.crossings + y.crossings; remaining >= 0; --remaining) {
        const Cell cell{x.cell, y.cell};
        const auto cost = matrix.GetCost(cell, mask);
        if (!cost || *cost > maxCost) {
            return FindIntersection(from, to, cell);
        }
        if (error > 0) {
            y.cell += y.step;
            error -= x.length;
        } else {
            x.cell += x.step;
            error += y.length;
        }
    }
    return std::nullopt;
}

RayHit RaycastNaive(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost) {
    const auto isFree = [&](Cell cell) { return IsPassable(matrix, cell, mask, maxCost); };
    const auto isMirrorFree = [&](Cell cell) { return isFree({cell.y, cell.x}); };
    const Cell start = NearestCell(from);
    const Cell end = NearestCell(to);
    if (!isFree(start) || !isFree(end)) {
        return 0.0f;
    }
    // Rows are the columns of the grid mirrored in its diagonal.
    return EarlierHit(Host::NearlyEqual(from.x, to.x) ? RayHit{} : CheckCollision(from, to, isFree),
                      Host::NearlyEqual(from.y, to.y) ? RayHit{}
                                                      : CheckCollision({from.y, from.x}, {to.y, to.x}, isMirrorFree));
}

} // namespace Vantrel
