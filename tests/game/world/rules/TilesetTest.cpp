#include "host/app/Options.h"
#include "host/tilemap/TiledMap.h"
#include "levels/LevelRig.h"
#include "support/LogWatch.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <set>

namespace App {
namespace {

using testing::IsEmpty;

/// The maps are painted from the tileset, and the code makes something of tile ids: a tile that only one
/// of them knows is an enemy that no map can hold, or a tile that the game refuses.
TEST(Tileset, HoldsTheTilesThatTheCodeMakesSomethingOfAndNoOthers) {
    // Well past the tileset's highest id, so that an id that only the code knows is met as well.
    constexpr int Probed = 1024;
    Testing::LogWatch log;
    const Testing::LevelRig rig([](Host::TileLayer& layer) {
        for (int id = 0; id < Probed; ++id) {
            layer.SetWord(id, 0, Host::Tile{.id = id}.Word());
        }
    });
    std::set<int> handled;
    for (int id = 0; id < Probed; ++id) {
        if (log.TakeErrors(fmt::format("Tile not handled: id={} ", id)) == 0) {
            handled.insert(id);
        }
    }

    std::set<int> tileset;
    for (const auto& [id, picture] : Host::TiledMap::LoadTileset("levels/tiles.tsx")->pictures) {
        tileset.insert(id);
    }
    ASSERT_LT(*tileset.rbegin(), Probed);
    std::vector<int> onlyInTheCode;
    std::ranges::set_difference(handled, tileset, std::back_inserter(onlyInTheCode));
    std::vector<int> onlyInTheTileset;
    std::ranges::set_difference(tileset, handled, std::back_inserter(onlyInTheTileset));
    EXPECT_THAT(onlyInTheCode, IsEmpty()) << "ids without a tile in assets/levels/tiles.tsx";
    EXPECT_THAT(onlyInTheTileset, IsEmpty()) << "tiles that no handler in HandlerBuilder takes";
}

/// The count of tiles that the tileset gives, which the game does not read, stays true as tiles are added.
TEST(Tileset, CountsItsTiles) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((Host::Options::FindAssets() / "levels/tiles.tsx").c_str()));
    const pugi::xml_node tileset = document.child("tileset");
    const auto tiles = static_cast<int>(std::ranges::distance(tileset.children("tile")));
    EXPECT_EQ(tileset.attribute("tilecount").as_int(), tiles) << "tilecount in assets/levels/tiles.tsx";
}

} // namespace
} // namespace App
