#pragma once

#include "host/core/Math.h"

#include <functional>
#include <vector>

namespace Host {

/// What a collider covers, in its node's space.
struct Shape {
    /// Its corners are cut by `chamfer`, which lets a runner glide over the joints between separate blocks.
    static Shape Box(const Rect& rect, float chamfer = 0);
    static Shape Circle(Vector2 center, float radius);
    /// The merged outlines of a grid's solid unit cells, so that a floor has no seams at all. Never a trigger.
    static Shape Cells(int width, int height, const std::function<bool(int x, int y)>& isSolid);

    /// A convex polygon, or the centre of a circle.
    std::vector<Vector2> points;
    float radius = 0;
    /// Closed loops with the solid side on their left.
    std::vector<std::vector<Vector2>> outlines;
};

} // namespace Host
