#pragma once

#include "engine/entity/IEntityManager.h"
#include "engine/tiles/TileFilter.h"
#include "engine/tiles/TileManager.h"

#include <map>

namespace Vantrel {

/// The cell that a handler is working on.
struct GridInfo {
    int x = 0;
    int y = 0;
    float size = 0;
};

class ITileHandler {
public:
    virtual ~ITileHandler() = default;

    /// Gives the tiles that it has consumed.
    virtual TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) = 0;
};

using HandlerTable = std::vector<std::pair<std::shared_ptr<ITileFilter>, std::shared_ptr<ITileHandler>>>;

/// Splits a cell's stack among handlers: each id goes to the first filter that claims it.
class SingleTileHandler final : public ITileHandler {
public:
    explicit SingleTileHandler(HandlerTable handlers) : _handlers(std::move(handlers)) {}

    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override;

private:
    using Plan = std::vector<std::pair<ITileHandler*, std::vector<int>>>;

    const Plan& GetCached(const TileStack& data);

    HandlerTable _handlers;
    /// A map repeats a few stacks thousands of times, so the filters run once for each.
    std::map<std::vector<int>, Plan> _cached;
};

/// Gives the whole stack to every handler.
class MultiTileHandler final : public ITileHandler {
public:
    explicit MultiTileHandler(std::vector<std::shared_ptr<ITileHandler>> handlers) : _handlers(std::move(handlers)) {}

    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override;

private:
    std::vector<std::shared_ptr<ITileHandler>> _handlers;
};

/// Draws a handler by weight for each cell.
class RandomHandler final : public ITileHandler {
public:
    RandomHandler& AddHandler(float weight, std::shared_ptr<ITileHandler> handler);

    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override;

private:
    std::vector<float> _weights;
    std::vector<std::shared_ptr<ITileHandler>> _handlers;
};

/// Writes the first tile into a layer whose tileset has the map-wide ids, and consumes them all.
class TilemapHandler final : public ITileHandler {
public:
    TilemapHandler(Host::TileLayer& layer, int offsetX, int offsetY)
        : _tileMap(layer), _offsetX(offsetX), _offsetY(offsetY) {}

    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override;

private:
    Host::TileLayer& _tileMap;
    int _offsetX;
    int _offsetY;
};

/// A node's body, if it has one, follows.
void ApplyPosition(Node& node, const GridInfo& info);

/// Puts a node on the cell, turned as the first tile is.
class TransformHandler final : public ITileHandler {
public:
    explicit TransformHandler(Node& transform) : _transform(&transform) {}

    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override;

private:
    Host::Handle<Node> _transform;
};

/// Creates an entity on the cell, turned by `angle` more than the first tile is.
template <std::derived_from<Entity> T>
class EntityHandler final : public ITileHandler {
public:
    explicit EntityHandler(float angle, std::function<void(T&)> initializer = {})
        : _angle(angle), _initializer(std::move(initializer)) {}

    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override {
        const TileData* tile = data.at(0);
        serviceLocator.Resolve<IEntityManager>()->CreateEntity<T>([&](T& entity) {
            ApplyPosition(entity.GetNode(), info);
            entity.GetNode().SetLocalRotation(_angle + ComputeAngle(*tile));
            if (_initializer) {
                _initializer(entity);
            }
        });
        return {tile};
    }

private:
    float _angle;
    std::function<void(T&)> _initializer;
};

} // namespace Vantrel
