/*
 * Builds the shapes that colliders use: boxes, circles and the outlines of grid cells. For a grid,
 * Cells collects the sides between solid and free cells in a set, and Trace takes them out again
 * loop by loop until none is left.
 */
#include "host/physics/Shape.h"

#include <array>
#include <set>

namespace Host {
namespace {

/// One side of a cell, walked counter-clockwise round the cell.
struct Side {
    auto operator<=>(const Side&) const = default;

    int x;
    int y;
    /// Counted counter-clockwise from the right.
    int heading;
};

constexpr std::array<int, 4> StepX{1, 0, -1, 0};
constexpr std::array<int, 4> StepY{0, 1, 0, -1};

/// Follows one loop, taking its sides out of `open`, and gives its corners.
std::vector<Vector2> Trace(std::set<Side>& open) {
    std::vector<Vector2> corners;
    // It stays in the set until the walk comes round and erases it as `next`, which ends the loop.
    // A lone cell at (0, 0) gives the corners (1, 0), (1, 1), (0, 1), (0, 0).
    const Side first = *open.begin();
    Side side = first;
    do {
        Side next{side.x + StepX[side.heading], side.y + StepY[side.heading], 0};
        // Left first, so that cells which touch only at a corner keep outlines of their own.
        for (const int turn : {1, 0, 3}) {
            // Adding 1 turns left, 0 goes straight on and 3 turns right.
            next.heading = (side.heading + turn) % 4;
            if (open.erase(next) > 0) {
                break;
            }
        }
        // Only turns leave a corner, so three cells in a row share one bottom edge from 0 to 3.
        if (next.heading != side.heading) {
            corners.push_back({static_cast<float>(next.x), static_cast<float>(next.y)});
        }
        side = next;
    } while (side != first);
    return corners;
}

} // namespace

Shape Shape::Box(const Rect& rect, float chamfer) {
    const auto [left, bottom] = rect.Min();
    const auto [right, top] = rect.Max();
    if (chamfer <= 0) {
        return {.points = {{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    }
    // Points run counter-clockwise, as ConvexShape needs for normals that face outwards. The
    // chamfer must stay below half the width and below the height, or corners would cross. With
    // 0.2, the cut goes 0.2 along the floor and 0.1 up the side.
    const float rise = chamfer / 2;
    return {.points = {{left + chamfer, bottom},
                       {right - chamfer, bottom},
                       {right, bottom + rise},
                       {right, top - rise},
                       {right - chamfer, top},
                       {left + chamfer, top},
                       {left, top - rise},
                       {left, bottom + rise}}};
}

Shape Shape::Circle(Vector2 center, float radius) {
    // A radius above 0 is what makes ConvexShape treat the point as a circle.
    return {.points = {center}, .radius = radius};
}

Shape Shape::Cells(int width, int height, const std::function<bool(int, int)>& isSolid) {
    // Cells outside the grid count as free, which closes outlines at its border and keeps isSolid
    // from being asked about them.
    const auto isFree = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height || !isSolid(x, y); };
    std::set<Side> open;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isFree(x, y)) {
                continue;
            }
            for (const Side side : {Side{x, y, 0}, Side{x + 1, y, 1}, Side{x + 1, y + 1, 2}, Side{x, y + 1, 3}}) {
                // This is the cell to the right of the side: below for heading 0, to the right for
                // 1, above for 2, to the left for 3.
                if (isFree(x + StepY[side.heading], y - StepX[side.heading])) {
                    open.insert(side);
                }
            }
        }
    }
    Shape shape;
    while (!open.empty()) {
        // The outline of a hole comes out clockwise, since the solid cells lie on its left too.
        shape.outlines.push_back(Trace(open));
    }
    return shape;
}

} // namespace Host
