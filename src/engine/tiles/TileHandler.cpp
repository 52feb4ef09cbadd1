/*
 * Turns the tile stack of one cell into map words, node positions or work for further handlers,
 * and returns the tiles that were consumed so that the caller can remove them. Composite handlers
 * choose who gets which tiles, and the leaf handlers at the end read the first tile of what they
 * receive, so an empty stack makes their data.at(0) throw.
 */
#include "engine/tiles/TileHandler.h"

#include "runtime/random/RandomManager.h"

namespace Vantrel {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void Append(TileStack& stack, const TileStack& more) {
    stack.insert(stack.end(), more.begin(), more.end());
}

} // namespace

TileStack SingleTileHandler::Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) {
    TileStack consumed;
    for (const auto& [handler, taken] : GetCached(data)) {
        // The plan holds only ids, so the tiles, with this cell's own flips, are picked from the
        // stack again.
        TileStack subset = data;
        std::erase_if(subset, [&taken](const TileData* tile) { return !Contains(taken, tile->tileId); });
        Append(consumed, handler->Handle(serviceLocator, info, subset));
    }
    return consumed;
}

const SingleTileHandler::Plan& SingleTileHandler::GetCached(const TileStack& data) {
    std::vector<int> ids;
    for (const TileData* tile : data) {
        ids.push_back(tile->tileId);
    }
    // The key keeps stack order, so [3, 5] and [5, 3] get separate plans.
    if (const auto found = _cached.find(ids); found != _cached.end()) {
        return found->second;
    }
    Plan plan;
    std::vector<int> unclaimed = ids;
    for (const auto& [filter, handler] : _handlers) {
        if (std::vector<int> taken = filter->Filter(unclaimed); !taken.empty()) {
            // Every copy of a claimed id goes: from [4, 4, 7], a filter that takes 4 leaves [7]
            // for the next.
            std::erase_if(unclaimed, [&taken](int id) { return Contains(taken, id); });
            plan.emplace_back(handler.get(), std::move(taken));
        }
    }
    return _cached[ids] = std::move(plan);
}

TileStack MultiTileHandler::Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) {
    TileStack consumed;
    for (const auto& handler : _handlers) {
        // A tile can be returned by several handlers; removal by address tolerates the repeats.
        Append(consumed, handler->Handle(serviceLocator, info, data));
    }
    return consumed;
}

RandomHandler& RandomHandler::AddHandler(float weight, std::shared_ptr<ITileHandler> handler) {
    _weights.push_back(weight);
    _handlers.push_back(std::move(handler));
    return *this;
}

TileStack RandomHandler::Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) {
    HostRandomManager random;
    const int index = WeightedRandom(random, _weights);
    // The index is shared by both vectors, which AddHandler grows together.
    if (index < 0) {
        throw Host::Error("Could not find suitable handler");
    }
    return _handlers[index]->Handle(serviceLocator, info, data);
}

TileStack TilemapHandler::Handle(IServiceLocator&, const GridInfo& info, const TileStack& data) {
    const TileData& tile = *data.at(0);
    const Host::Tile written{tile.tileId, tile.brushId, tile.isFlippedX, tile.isFlippedY, tile.isRotated};
    _tileMap.SetWord(info.x + _offsetX, info.y + _offsetY, written.Word());
    return data;
}

void ApplyPosition(Node& node, const GridInfo& info) {
    const Vector2 cell{static_cast<float>(info.x), static_cast<float>(info.y)};
    node.SetLocalPosition(WithDepth(cell * info.size, node.LocalPosition().z));
}

TileStack TransformHandler::Handle(IServiceLocator&, const GridInfo& info, const TileStack& data) {
    ApplyPosition(*_transform, info);
    _transform->SetLocalRotation(ComputeAngle(*data.at(0)));
    // Tiles after the first stay in the cell.
    return {data.front()};
}

} // namespace Vantrel
