/*
 * Wraps a finder and adds points to its traces. Searching and costs are passed through untouched,
 * so only `Trace` differs from the wrapped finder. The extra points are worked out anew on each
 * call and are not stored.
 */
#include "runtime/paths/SplitPathFinder.h"

#include "host/core/Log.h"

#include <fmt/core.h>

namespace Vantrel {

SplitPathFinder::SplitPathFinder(std::unique_ptr<IPathFinder> pathFinder, float maxDistance, int maxPoints)
    : _pathFinder(std::move(pathFinder)), _maxDistance(maxDistance), _maxPoints(maxPoints) {
    if (maxDistance <= 0) {
        Host::Log::Error(fmt::format("Invalid max distance: {}", maxDistance));
    }
}

void SplitPathFinder::Process(Vector2 source, std::span<const Cell> destinations) {
    _pathFinder->Process(source, destinations);
}

float SplitPathFinder::GetCost(Cell cell) const {
    return _pathFinder->GetCost(cell);
}

PathTrace SplitPathFinder::Trace(Cell cell) const {
    const PathTrace corners = _pathFinder->Trace(cell);
    if (!corners) {
        // An unreached cell stays distinct from a path that merely has no points.
        return std::nullopt;
    }
    std::vector<Vector2> points;
    // Checked before every point, so a limit of zero gives an empty path and a small one may drop
    // the end of the path.
    const auto hasRoom = [&] { return std::ssize(points) < _maxPoints; };
    for (auto corner = corners->begin(); corner != corners->end() && hasRoom(); ++corner) {
        points.push_back(*corner);
        if (corner + 1 == corners->end()) {
            // The last corner starts no segment, and `corner[1]` would read past the end.
            break;
        }
        const Vector2 segment = corner[1] - corner[0];
        const Vector2 stride = segment.Normalized() * _maxDistance;
        const float length = segment.Length();
        // The comparison is strict because the next corner is added by the outer loop. With a
        // distance of 2, a segment of 5 gets points at 2 and 4, and a segment of 4 only the one at
        // 2.
        for (int count = 1; _maxDistance * static_cast<float>(count) < length && hasRoom(); ++count) {
            points.push_back(*corner + stride * static_cast<float>(count));
        }
    }
    return points;
}

std::unique_ptr<IPathFinder> Split(std::unique_ptr<IPathFinder> pathFinder, float maxDistance, int maxPoints) {
    return std::make_unique<SplitPathFinder>(std::move(pathFinder), maxDistance, maxPoints);
}

} // namespace Vantrel
