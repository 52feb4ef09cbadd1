#pragma once

#include <memory>
#include <set>
#include <vector>

namespace Vantrel {

/// Picks the tile ids that it is responsible for.
class ITileFilter {
public:
    virtual ~ITileFilter() = default;

    virtual std::vector<int> Filter(const std::vector<int>& tiles) const = 0;
};

class TileFilter final : public ITileFilter {
public:
    /// From a range of integers or of enumeration values.
    static std::shared_ptr<TileFilter> Create(const auto& tiles) {
        std::set<int> ids;
        for (const auto tile : tiles) {
            ids.insert(static_cast<int>(tile));
        }
        return std::make_shared<TileFilter>(std::move(ids));
    }

    explicit TileFilter(std::set<int> tiles) : _tiles(std::move(tiles)) {}

    std::vector<int> Filter(const std::vector<int>& tiles) const override;

private:
    std::set<int> _tiles;
};

/// Takes one tile for each of its filters, or nothing.
class MultiTileFilter final : public ITileFilter {
public:
    explicit MultiTileFilter(std::vector<std::shared_ptr<ITileFilter>> filters) : _filters(std::move(filters)) {}

    std::vector<int> Filter(const std::vector<int>& tiles) const override;

private:
    std::vector<std::shared_ptr<ITileFilter>> _filters;
};

} // namespace Vantrel
