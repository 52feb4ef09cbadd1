/*
 * Files running renderers by the columns of the world they reach into, so that a search looks only
 * at columns near the view. `Add` and `MarkMoved` merely queue a renderer; `FindNear` files the
 * queued ones before it searches. The lists hold bare pointers, and each renderer's `_place`
 * records where it is filed and queued, so lists and record must change together.
 */
#include "host/render/RendererGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Host {
namespace {

/// Columns this far out are not filed, so that they stay well inside an `int`.
constexpr float FarthestColumn = 1e8f;

// Fills the gap with the last entry, which is quick but loses the order. The renderer must be in
// the list.
void Drop(std::vector<Renderer*>& renderers, Renderer& renderer) {
    const auto place = std::ranges::find(renderers, &renderer);
    *place = renderers.back();
    renderers.pop_back();
}

} // namespace

// Bounds from x = -3 with width 20 give columns -1 to 2. At most 16 columns are filed singly;
// beyond that the area counts as wide.
RendererGrid::Span RendererGrid::SpanOf(const Rect& area) {
    const float first = std::floor(area.x / ColumnWidth);
    const float last = std::floor((area.x + area.width) / ColumnWidth);
    // Written so that bounds that are not numbers come out wide too.
    if (!(last - first < MostColumns && std::abs(first) < FarthestColumn && std::abs(last) < FarthestColumn)) {
        return {.isWide = true};
    }
    return {.first = static_cast<int>(first), .last = static_cast<int>(last)};
}

void RendererGrid::FindNear(const Rect& area, std::vector<Renderer*>& found) {
    for (Renderer* renderer : _moved.members) {
        if (renderer) {
            renderer->_place.isMoved = false;
            File(*renderer);
        }
    }
    _moved.members.clear();
    _moved.holes = 0;

    found.clear();
    // Counts from 1, so the initial `lastSearch` of 0 matches no search. The stamp is what keeps a
    // renderer filed under several columns from being found twice.
    const std::uint64_t search = ++_searches;
    const auto take = [&found, search](Renderer* renderer) {
        if (std::exchange(renderer->_place.lastSearch, search) != search) {
            found.push_back(renderer);
        }
    };
    std::ranges::for_each(_wide, take);
    const Span span = SpanOf(area);
    // When the span has more columns than exist, walking the existing ones is cheaper than looking
    // up each.
    if (span.isWide || span.last - span.first >= static_cast<int>(_columns.size())) {
        for (const auto& [column, renderers] : _columns) {
            std::ranges::for_each(renderers, take);
        }
        return;
    }
    for (int column = span.first; column <= span.last; ++column) {
        if (const auto renderers = _columns.find(column); renderers != _columns.end()) {
            std::ranges::for_each(renderers->second, take);
        }
    }
}

void RendererGrid::Add(Renderer& renderer) {
    renderer._place.order = _starts++;
    renderer._place.isRunning = true;
    // A renderer is in this queue exactly while it runs unprepared, which `Remove` relies on. One
    // that was prepared in an earlier activation does not join again.
    if (!renderer._isPrepared) {
        _unprepared.Push(renderer);
    }
    MarkMoved(renderer);
}

void RendererGrid::Remove(Renderer& renderer) {
    Renderer::GridPlace& place = renderer._place;
    if (std::exchange(place.isMoved, false)) {
        _moved.Remove(renderer);
    }
    if (!renderer._isPrepared) {
        _unprepared.Remove(renderer);
    }
    Unfile(renderer);
    place.isRunning = false;
}

void RendererGrid::MarkMoved(Renderer& renderer) {
    if (!std::exchange(renderer._place.isMoved, true)) {
        _moved.Push(renderer);
    }
}

void RendererGrid::File(Renderer& renderer) {
    Renderer::GridPlace& place = renderer._place;
    const Span span = SpanOf(renderer.GetNode().LocalToWorld().Bounds(renderer.LocalBounds()));
    // Movement within the same columns ends here and touches no list.
    if (place.isFiled && Span{place.firstColumn, place.lastColumn, place.isWide} == span) {
        return;
    }
    // Must come before the new span is stored, since it finds the old lists through the old one.
    Unfile(renderer);
    place.isFiled = true;
    place.isWide = span.isWide;
    place.firstColumn = span.first;
    place.lastColumn = span.last;
    if (span.isWide) {
        _wide.push_back(&renderer);
        return;
    }
    for (int column = span.first; column <= span.last; ++column) {
        _columns[column].push_back(&renderer);
    }
}

void RendererGrid::Unfile(Renderer& renderer) {
    Renderer::GridPlace& place = renderer._place;
    if (!std::exchange(place.isFiled, false)) {
        return;
    }
    if (place.isWide) {
        Drop(_wide, renderer);
        return;
    }
    for (int column = place.firstColumn; column <= place.lastColumn; ++column) {
        const auto renderers = _columns.find(column);
        Drop(renderers->second, renderer);
        // A level that is left must not leave its columns behind.
        if (renderers->second.empty()) {
            _columns.erase(renderers);
        }
    }
}

void RendererGrid::Queue::Push(Renderer& renderer) {
    // Nobody empties the queues of a run that draws nothing, and they must not grow for ever.
    if (holes > members.size() / 2) {
        Compact();
    }
    renderer._place.*slot = members.size();
    members.push_back(&renderer);
}

void RendererGrid::Queue::Remove(Renderer& renderer) {
    // Leaves a hole instead of erasing, so the other slots and a walk in progress stay valid.
    members[renderer._place.*slot] = nullptr;
    ++holes;
}

void RendererGrid::Queue::Compact() {
    if (walks == 0 && holes > 0) {
        std::erase(members, nullptr);
        for (std::size_t index = 0; index < members.size(); ++index) {
            members[index]->_place.*slot = index;
        }
        holes = 0;
    }
}

} // namespace Host
