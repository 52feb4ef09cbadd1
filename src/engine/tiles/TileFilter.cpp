/*
 * Narrows tile ids to those a filter claims: a plain set keeps input order and repeats, a
 * combination answers in filter order.
 */
#include "engine/tiles/TileFilter.h"

#include <algorithm>

namespace Vantrel {

std::vector<int> TileFilter::Filter(const std::vector<int>& tiles) const {
    std::vector<int> taken = tiles;
    std::erase_if(taken, [this](int id) { return !_tiles.contains(id); });
    return taken;
}

std::vector<int> MultiTileFilter::Filter(const std::vector<int>& tiles) const {
    std::vector<int> left = tiles;
    std::vector<int> taken;
    for (const auto& filter : _filters) {
        const std::vector<int> matches = filter->Filter(left);
        const auto found = matches.empty() ? left.end() : std::ranges::find(left, matches.front());
        // With filters {1} and {1} on [1, 2], the second sees only [2], so nothing is taken.
        if (found == left.end()) {
            return {};
        }
        taken.push_back(*found);
        left.erase(found);
    }
    return taken;
}

} // namespace Vantrel
