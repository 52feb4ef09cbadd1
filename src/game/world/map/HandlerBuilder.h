#pragma once

#include "engine/tiles/TileHandler.h"
#include "game/world/rules/IMapManager.h"

namespace App {

/// Puts together the table that says what each tile id makes. A cell's handlers run in the order they were
/// added; each reads the first tile it is given and consumes them all.
class HandlerBuilder {
public:
    HandlerBuilder& AddCharacterHandler();
    HandlerBuilder& AddZombieHandler();
    HandlerBuilder& AddTrapHandler();
    HandlerBuilder& AddDropBoosterHandler();
    HandlerBuilder& AddGoalHandler();
    HandlerBuilder& AddRotatePlatformHandler();
    HandlerBuilder& AddMovablePlatformHandler();
    HandlerBuilder& AddFireballHandler();
    HandlerBuilder& AddRotateTrapHandler();
    HandlerBuilder& AddSupportHandlers();
    HandlerBuilder& AddWaterHandler();
    HandlerBuilder& AddMysteryBlockHandler();
    HandlerBuilder& AddBrokenBlockHandler();
    HandlerBuilder& AddCollectableItemHandler();
    HandlerBuilder& AddWallHandlers(Host::TileLayer& layer, int offsetX, int offsetY);
    HandlerBuilder& AddDecorHandlers(Host::TileLayer& layer, int offsetX, int offsetY);

    Vantrel::HandlerTable Build() { return std::move(_handlers); }

private:
    struct Cell;
    class CellHandler;

    HandlerBuilder& Add(std::span<const TileType> tiles, std::function<void(const Cell&)> handle);
    /// For tiles that each stand for a value.
    template <class Value>
    HandlerBuilder& AddTable(std::vector<std::pair<TileType, Value>> table,
                             std::function<void(const Cell&, Value)> handle);

    Vantrel::HandlerTable _handlers;
};

} // namespace App
