/*
 * Turns a tile map into a level by running a fixed list of passes over the same tiles. Decor and
 * walls are written into one wall entity first, then a pass of handlers makes the remaining
 * objects. The validators stand at either end, because handlers consume the tiles they are given.
 */
#include "game/world/map/MapParser.h"

#include "game/world/map/HandlerBuilder.h"
#include "game/world/objects/Scenery.h"

namespace App {
namespace {

// Build moves the table out, so the builder is spent afterwards. Taking a reference lets callers
// pass a chain of Add calls on a temporary.
std::unique_ptr<Vantrel::ITileProcessor> PassOf(HandlerBuilder& builder) {
    return std::make_unique<Vantrel::SingleTileProcessor>(
        std::make_shared<Vantrel::SingleTileHandler>(builder.Build()));
}

} // namespace

void TileMapParser::Process(Vantrel::IServiceLocator& locator, Vantrel::TileManager& tiles, const Vantrel::CellArea&) {
    Wall& wall = locator.Resolve<IEntityManager>()->CreateEntity<Wall>();
    Host::TileLayer& layer = wall.TileMap();
    layer.Clear();
    // The handlers write into this layer by reference, so the pass is built for one wall and
    // dropped when the method returns.
    const auto pass =
        PassOf(HandlerBuilder().AddDecorHandlers(layer, _offsetX, _offsetY).AddWallHandlers(layer, _offsetX, _offsetY));
    Vantrel::Process(*pass, locator, tiles);
    // Has to follow the pass: the collider's shape is worked out from the tiles that are in the
    // layer at this moment.
    wall.Refresh();
}

MapParser::MapParser() {
    // The order matters. This one sees the map before a handler has consumed anything, and the
    // last one sees what the handlers left.
    _parsers.push_back(std::make_unique<Vantrel::TilePreValidator>());
    _parsers.push_back(std::make_unique<TileMapParser>(0, 0));
    _parsers.push_back(PassOf(HandlerBuilder()
                                  .AddCharacterHandler()
                                  .AddZombieHandler()
                                  .AddTrapHandler()
                                  .AddDropBoosterHandler()
                                  .AddGoalHandler()
                                  .AddRotatePlatformHandler()
                                  .AddMovablePlatformHandler()
                                  .AddFireballHandler()
                                  .AddRotateTrapHandler()
                                  .AddSupportHandlers()
                                  .AddWaterHandler()
                                  .AddMysteryBlockHandler()
                                  .AddBrokenBlockHandler()
                                  .AddCollectableItemHandler()));
    _parsers.push_back(std::make_unique<Vantrel::TilePostValidator>());
}

void MapParser::Process(Vantrel::IServiceLocator& locator, Vantrel::TileManager& tiles, const Vantrel::CellArea&) {
    for (const auto& parser : _parsers) {
        Vantrel::Process(*parser, locator, tiles);
    }
}

} // namespace App
