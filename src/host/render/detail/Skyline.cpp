/*
 * Packs rectangles by keeping the contour of what is filled as a row of segments. `Add` tries the
 * segments' left edges through `Floor`, then raises the contour under its choice. The segments
 * stay sorted, without gaps and as wide as the page, which the searches rely on.
 */
#include "host/render/detail/Skyline.h"

#include <algorithm>

namespace Host {

Skyline::Skyline(int width, int height) : _height(height), _segments{{0, 0, width}} {}

// With segments {0, 10, 30} and {30, 0, 70}, a width of 40 from the first rests on row 10. The
// check up front keeps the loop from running past the last segment.
std::optional<int> Skyline::Floor(std::size_t first, int width) const {
    if (_segments[first].x + width > _segments.back().x + _segments.back().width) {
        return std::nullopt;
    }
    int floor = 0;
    for (std::size_t index = first; width > 0; ++index) {
        floor = std::max(floor, _segments[index].y);
        width -= _segments[index].width;
    }
    return floor;
}

long long Skyline::Room() const {
    long long room = 0;
    for (const Segment& segment : _segments) {
        room += static_cast<long long>(_height - segment.y) * segment.width;
    }
    return room;
}

std::optional<Skyline::Place> Skyline::Add(int width, int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    std::optional<Place> best;
    for (std::size_t index = 0; index < _segments.size(); ++index) {
        const std::optional<int> floor = Floor(index, width);
        // Later segments start further right, so they cannot fit it either.
        if (!floor) {
            break;
        }
        // Strictly lower, so a tie goes to the leftmost.
        if (*floor + height <= _height && (!best || *floor < best->y)) {
            best = Place{_segments[index].x, *floor};
        }
    }
    if (!best) {
        return best;
    }

    // The new top replaces the segments that it covers, and cuts the last of them short.
    const int right = best->x + width;
    auto first = std::ranges::find(_segments, best->x, &Segment::x);
    auto last = first;
    while (last != _segments.end() && last->x + last->width <= right) {
        ++last;
    }
    // On an empty page 100 wide, a 30 by 10 piece cuts {0, 0, 100} to {30, 0, 70} and goes in
    // before it as {0, 10, 30}.
    if (last != _segments.end() && last->x < right) {
        last->width -= right - last->x;
        last->x = right;
    }
    first = _segments.erase(first, last);
    first = _segments.insert(first, Segment{best->x, best->y + height, width});
    // Neighbours at one height become one segment, so that the search stays short.
    if (first + 1 != _segments.end() && (first + 1)->y == first->y) {
        first->width += (first + 1)->width;
        _segments.erase(first + 1);
    }
    if (first != _segments.begin() && (first - 1)->y == first->y) {
        (first - 1)->width += first->width;
        _segments.erase(first);
    }
    return best;
}

} // namespace Host
