#pragma once

#include <optional>
#include <vector>

namespace Host {

/// Places rectangles on a page as low as they go, against the top edge of what is already there.
class Skyline {
public:
    struct Place {
        int x;
        int y;
    };

    Skyline(int width, int height);

    /// Empty when the page has no room for it.
    std::optional<Place> Add(int width, int height);
    /// In pixels, above what has been placed: the most that still fits.
    long long Room() const;

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    /// The lowest row on which something that wide can stand, from the segment's left edge; empty when it
    /// would stick out of the page.
    std::optional<int> Floor(std::size_t first, int width) const;

    int _height;
    /// From left to right, covering the width; y is the first free row.
    std::vector<Segment> _segments;
};

} // namespace Host
