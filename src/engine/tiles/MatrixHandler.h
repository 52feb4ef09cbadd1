#pragma once

#include "engine/tiles/TileHandler.h"
#include "runtime/grid/IMatrix.h"

namespace Vantrel {

/// Puts a block on the world's grid for each cell it is given, and then leaves the tiles to another handler.
class MatrixHandler final : public ITileHandler {
public:
    MatrixHandler(std::shared_ptr<ITileHandler> handler, int mask, float cost)
        : _handler(std::move(handler)), _mask(mask), _cost(cost) {}

    /// Raises if the locator has no grid.
    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override {
        serviceLocator.Resolve<IMatrix>()->AddBlock({info.x, info.y}, _mask, _cost);
        return _handler->Handle(serviceLocator, info, data);
    }

private:
    std::shared_ptr<ITileHandler> _handler;
    int _mask;
    float _cost;
};

} // namespace Vantrel
