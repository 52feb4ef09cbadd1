/*
 * Follows tiles from the layers of a Tilemap to the handlers that consume them. TileManager stacks
 * the layers by cell, a processor walks the cells and passes each stack on, and the tiles that a
 * handler returns are taken off the stack. What is left at the end is reported by
 * TilePostValidator. AddLayer must come before the TileManager is built from the map, and Recorder
 * notes what reached a handler.
 */
#include "engine/entity/EntityManager.h"
#include "engine/tiles/TileProcessor.h"
#include "support/Harness.h"
#include "support/Throws.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using Host::Tile;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RaisesWith;

struct Crate : Entity {};

/// Consumes everything, and notes each cell that has tiles as "x,y:id:id".
struct Recorder final : ITileHandler {
    TileStack Handle(IServiceLocator&, const GridInfo& info, const TileStack& data) override {
        // A cell without tiles is noted by its coordinates alone, as in "10,20".
        cells.push_back(fmt::format("{},{}", info.x, info.y));
        for (const TileData* tile : data) {
            cells.back() += fmt::format(":{}", tile->tileId);
        }
        return data;
    }

    std::vector<std::string> cells;
};

std::shared_ptr<ITileFilter> Only(std::set<int> ids) {
    return std::make_shared<TileFilter>(std::move(ids));
}

struct TilePipelineTest : testing::Test {
    void AddLayer(const std::vector<std::tuple<int, int, Tile>>& tiles, int offset = 0) {
        const auto tileset = std::make_shared<const Host::Tileset>(Host::Tileset{.file = "set.tsx"});
        // Each layer gets a tileset object of its own, paired with the offset that is added to the
        // ids of its tiles: id 5 with offset 100 becomes 105.
        map.tilesetOffset.data.push_back({tileset, offset});
        Host::TileLayer& layer = map.tilemaps.emplace_back(tileset);
        for (const auto& [x, y, tile] : tiles) {
            layer.SetWord(x, y, tile.Word());
        }
    }

    // The offsets are added to the cell that the handler is told, and not to the cell that is
    // looked up in the TileManager.
    void Run(std::shared_ptr<ITileHandler> handler, TileManager& tiles, int offsetX = 0, int offsetY = 0) {
        SingleTileProcessor processor(std::move(handler), offsetX, offsetY);
        Process(processor, locator, tiles);
    }

    Testing::Harness app;
    ServiceLocator locator;
    Tilemap map;
    std::shared_ptr<Recorder> first = std::make_shared<Recorder>();
    std::shared_ptr<Recorder> second = std::make_shared<Recorder>();
};

// The lower 16 bits hold the id, to which the offset of 100 is added, and the 7 above them is the
// brush. The turns add up: 180 and 270 make 450, which is 90. With 0xffff as the id there is no
// tile, whatever the upper bits say, and -1 comes back without the offset.
TEST(TileData, AWordGivesTheTileAndItsTurn) {
    const std::vector<std::tuple<std::uint32_t, int, int, float>> cases{
        {0x00070005, 105, 7, 0},  {0x80000005, 105, 0, 0}, {0x40000005, 105, 0, 180}, {0x20000005, 105, 0, 270},
        {0x60000005, 105, 0, 90}, {0xffffffff, -1, -1, 0}, {0x6000ffff, -1, -1, 0},
    };
    for (const auto& [word, id, brush, angle] : cases) {
        const TileData tile(word, 100);
        EXPECT_EQ(std::tuple(tile.tileId, tile.brushId, ComputeAngle(tile)), std::tuple(id, brush, angle)) << word;
    }
}

TEST_F(TilePipelineTest, LayersAreStackedTrimmedAndWalkedFromTheBottomRow) {
    AddLayer({{3, 9, {1}}, {4, 8, {2}}});
    AddLayer({{4, 8, {5}}}, 100);
    TileManager tiles(map);
    Run(first, tiles, 10, 20);
    // The tiles fill columns 3 to 4 and rows 8 to 9, so cell 3, 8 becomes 0, 0 and is reported as
    // 10, 20. The lowest y comes first. At 11, 20 the stack lists the earlier layer's tile before
    // the later one's.
    EXPECT_THAT(first->cells, ElementsAre("10,20", "11,20:2:105", "10,21:1", "11,21"));
    // Recorder returned the whole stack, so nothing is left in this cell, whereas a cell outside
    // the trimmed area is an error.
    EXPECT_THAT(tiles.GetTileData(1, 0), IsEmpty());
    EXPECT_THROW(tiles.GetTileData(2, 0), Host::KeyNotFoundError);

    // Takes away the offset of the second layer's tileset. The first one has the same file name
    // and stays, so the match goes by the tileset object and not by its name.
    map.tilesetOffset.data.pop_back();
    EXPECT_THAT([this] { TileManager{map}; }, RaisesWith("set.tsx"));
    EXPECT_THROW(TileManager{Tilemap{}}, Host::InvalidOperationError);
}

TEST_F(TilePipelineTest, EachIdGoesToTheFirstFilterThatClaimsItAndTheRestIsReported) {
    AddLayer({{0, 0, {61}}, {1, 0, {60}}, {2, 0, {7}}});
    AddLayer({{0, 0, {60}}, {1, 0, {60}}});
    Verify(map);
    EXPECT_EQ(app.TakeErrors("Duplicate tile: 60 [1, 0]"), 1);

    TileManager tiles(map);
    // Both filters accept 60, but the first in the table gets it, and the second is left with 61.
    // No filter takes 7, so it stays in its cell for the validator.
    Run(std::make_shared<SingleTileHandler>(HandlerTable{{Only({60}), first}, {Only({60, 61}), second}}), tiles);
    EXPECT_THAT(first->cells, ElementsAre("0,0:60", "1,0:60:60"));
    EXPECT_THAT(second->cells, ElementsAre("0,0:61"));
    TilePostValidator validator;
    Process(validator, locator, tiles);
    EXPECT_EQ(app.TakeErrors("Tile not handled: id=7 [x=2, y=0]"), 1);
}

TEST_F(TilePipelineTest, AMultiFilterTakesOneTileForEachMemberOrNothing) {
    const MultiTileFilter filter({Only({1}), Only({1, 2})});
    // The first member takes a 1 and the second takes the 2, which leaves the other 1 over. In the
    // next case the second member finds nothing, so the 1 isn't taken either.
    EXPECT_THAT(filter.Filter({2, 1, 1}), ElementsAre(1, 2));
    EXPECT_THAT(filter.Filter({1, 3}), IsEmpty());
}

TEST_F(TilePipelineTest, HandlersPaintAndSpawnOnTheCell) {
    const Tile turned{.id = 5, .brush = 3, .isFlippedX = true, .isRotated = true};
    // The tile at 0, 0 anchors the trimmed area, so that the turned tile keeps its cell 2, 1.
    AddLayer({{0, 0, {9}}, {2, 1, turned}});
    const auto entities =
        std::make_shared<EntityManager>(locator,
                                        std::make_unique<PoolManager>(std::make_shared<EntityFactory>(std::vector{
                                            Prefab::Of<Crate>("Crate", [](Node& node) { node.Add<Crate>(); })})),
                                        1, 1);
    // EntityHandler is given no manager, so it has to reach this one through the locator.
    locator.Provide(entities);
    Host::TileLayer walls(nullptr);
    const auto both = std::make_shared<MultiTileHandler>(std::vector<std::shared_ptr<ITileHandler>>{
        std::make_shared<TilemapHandler>(walls, 10, 0), std::make_shared<EntityHandler<Crate>>(15)});
    TileManager tiles(map);
    Run(std::make_shared<SingleTileHandler>(HandlerTable{{Only({5}), both}}), tiles);

    // The whole word is painted, brush and flips included, at column 2 plus the handler's offset
    // of 10.
    EXPECT_EQ(walls.Word(12, 1), turned.Word());
    ASSERT_EQ(entities->Entities().size(), 1U);
    const Node& crate = entities->Entities().front()->GetNode();
    EXPECT_EQ(crate.Position().Xy(), (Vector2{2, 1}));
    // The angle is the 15 given to the handler and a quarter turn for the tile.
    EXPECT_EQ(crate.LocalRotation(), 105);
    EXPECT_THAT(tiles.GetTileData(2, 1), IsEmpty());
}

TEST_F(TilePipelineTest, ARandomHandlerDrawsByWeight) {
    RandomHandler handler;
    EXPECT_THAT([&] { handler.Handle(locator, {}, {}); }, RaisesWith("Could not find suitable handler"));
    handler.AddHandler(1, first).AddHandler(3, second);
    for (int draw = 0; draw < 1000; ++draw) {
        handler.Handle(locator, {}, {});
    }
    // A weight of 1 out of 4 should give about 250 of 1000 draws. The standard deviation is near
    // 14, so a margin of 50 rarely fails by chance.
    EXPECT_NEAR(static_cast<double>(first->cells.size()), 250, 50);
}

} // namespace
} // namespace Vantrel
