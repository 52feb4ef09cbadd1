#pragma once

#include "engine/tiles/TileProcessor.h"

namespace App {

/// Writes a whole map's decor and walls into a new wall entity.
class TileMapParser final : public Vantrel::ITileProcessor {
public:
    TileMapParser(int offsetX, int offsetY) : _offsetX(offsetX), _offsetY(offsetY) {}

    void Process(Vantrel::IServiceLocator& locator, Vantrel::TileManager& tiles, const Vantrel::CellArea&) override;

private:
    int _offsetX;
    int _offsetY;
};

/// Turns a whole map into a level, and logs its duplicate and unknown tiles.
class MapParser final : public Vantrel::ITileProcessor {
public:
    MapParser();

    void Process(Vantrel::IServiceLocator& locator, Vantrel::TileManager& tiles, const Vantrel::CellArea&) override;

private:
    std::vector<std::unique_ptr<ITileProcessor>> _parsers;
};

} // namespace App
