#pragma once

#include "engine/tiles/TileHandler.h"

namespace Vantrel {

/// A rectangle of cells. A negative size reaches the other way.
struct CellArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Walks an area of a map row by row, from the bottom.
class ITileProcessor {
public:
    virtual ~ITileProcessor() = default;

    virtual void Process(IServiceLocator& serviceLocator, TileManager& tileManager, const CellArea& area) = 0;
};

/// Over the whole map.
void Process(ITileProcessor& processor, IServiceLocator& serviceLocator, TileManager& tileManager);

/// Hands every cell to one handler and removes what it consumed.
class SingleTileProcessor final : public ITileProcessor {
public:
    /// The offset shifts the coordinates that the handler sees.
    explicit SingleTileProcessor(std::shared_ptr<ITileHandler> tileHandler, int offsetX = 0, int offsetY = 0)
        : _tileHandler(std::move(tileHandler)), _offsetX(offsetX), _offsetY(offsetY) {}

    void Process(IServiceLocator& serviceLocator, TileManager& tileManager, const CellArea& area) override;

private:
    std::shared_ptr<ITileHandler> _tileHandler;
    int _offsetX;
    int _offsetY;
};

/// Logs the tiles that stand twice in a cell.
struct TilePreValidator final : ITileProcessor {
    void Process(IServiceLocator& serviceLocator, TileManager& tileManager, const CellArea& area) override;
};

/// Logs the tiles that are left.
struct TilePostValidator final : ITileProcessor {
    void Process(IServiceLocator& serviceLocator, TileManager& tileManager, const CellArea& area) override;
};

/// Logs a map's duplicate tiles.
void Verify(const Tilemap& tilemap);

} // namespace Vantrel
