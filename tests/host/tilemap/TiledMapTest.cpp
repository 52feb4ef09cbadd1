/*
 * Tests the reading of Tiled maps and their tilesets: how cells are laid out, and the errors for
 * bad files and for paths that leave the assets folder. The map is passed in as text, while the
 * tileset it names is read from the folder that the fixture fills. Error tests change one piece of
 * a text at a time.
 */
#include "host/tilemap/TiledMap.h"

#include "host/core/Context.h"
#include "host/core/Files.h"
#include "support/AssetFolder.h"
#include "support/Throws.h"

namespace Host {
namespace {

using Testing::RaisesWith;

// The top bits of a cell are flip flags and the rest is the tile's id plus firstgid, with 0 for an
// empty cell. 2147483652 is 2147483648 + 4: tile 3, flipped across. 2684354561 is 2147483648 +
// 536870912 + 1: tile 0, flipped across and along the diagonal, which makes a quarter turn.
constexpr const char* Map = R"(<map>
<properties><property name="duration" value="90"/></properties>
<tileset firstgid="1" source="tiles.tsx"/>
<layer name="Ground" width="3" height="2"><data encoding="csv">
1,0,2147483652,
0,8,2684354561
</data></layer>
</map>)";

struct TiledMapTest : testing::Test {
    TiledMapTest() {
        assets.Write("levels/tiles.tsx", R"(<tileset tilewidth="128" tileheight="128">
<tile id="0"><image source="../art/markers/coin.svg"/></tile>
<tile id="3"><image source="../art/tiles/fill.svg"/></tile>
<tile id="7"><image source="../art/tiles/top.svg"/></tile>
</tileset>)");
    }

    Testing::AssetFolder assets;
};

TEST_F(TiledMapTest, ReadsRowsFromTheBottomWithTheirFlipsAndPictures) {
    const TiledMap map = TiledMap::Parse(Map, "levels/01.tmx");
    const TileLayer& layer = map.layers.at(0);
    EXPECT_EQ(map.properties.at("duration"), "90");
    // The picture ../art/tiles/top.svg, seen from levels, is known by its path under art without
    // the extension.
    EXPECT_EQ(layer.GetTileset()->pictures.at(7), "tiles/top");
    // The file lists the top row first, so its first cell ends up in row 1 of rows 0 and 1.
    EXPECT_EQ(layer.Word(0, 1), Tile{.id = 0}.Word());
    EXPECT_EQ(layer.Word(0, 0), Tile::NoTile);
    EXPECT_EQ(layer.Word(1, 0), Tile{.id = 7}.Word());
    EXPECT_EQ(layer.Word(2, 1), (Tile{.id = 3, .isFlippedX = true}.Word()));
    EXPECT_EQ(layer.Word(2, 0), (Tile{.id = 0, .isRotated = true}.Word()));
}

TEST_F(TiledMapTest, ErrorsNameTheFileAndThePlace) {
    assets.Write("levels/torn.tsx", "<tileset>\n<tile id=");
    // Messages count rows from the top, as the file does: the 8 is in row 1 here, though Word
    // finds it in row 0. A height of 2000000000 asks for 3 * 2000000000 cells, more than 32 bits
    // can count. A 9 is well formed, but 9 - 1 = 8 is no tile of the set.
    for (const Testing::Damage& damage : std::vector<Testing::Damage>{
             {"</layer>", "</player>", "01.tmx: line 7"},
             {"0,8", "0,x", "01.tmx: layer \"Ground\": there is no valid tile in column 1, row 1"},
             {"0,8", "0,70000", "01.tmx: layer \"Ground\": there is no valid tile in column 1, row 1"},
             {"height=\"2\"", "height=\"3\"", "01.tmx: layer \"Ground\": there is no valid tile in column 0, row 2"},
             {"height=\"2\"", "height=\"1\"", "01.tmx: layer \"Ground\": it has more cells"},
             {"height=\"2\"", "height=\"2000000000\"", "01.tmx: layer \"Ground\": its size"},
             {"csv", "base64", "01.tmx: layer \"Ground\": it is not stored as CSV"},
             {"source", "name", "01.tmx: a map needs exactly one tileset"},
             {"tiles.tsx", "lost.tsx", "levels/lost.tsx"},
             {"tiles.tsx", "torn.tsx", "levels/torn.tsx: line 2"},
             {"0,8", "0,9",
              "01.tmx: layer \"Ground\": column 1, row 1 holds tile 8, which levels/tiles.tsx does not have"},
         }) {
        EXPECT_THAT([&] { TiledMap::Parse(damage.AppliedTo(Map), "levels/01.tmx"); }, RaisesWith(damage.complaint));
    }
}

TEST_F(TiledMapTest, ATilesetOrAPictureOutsideTheAssetsRefusesTheLevel) {
    const Testing::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "tiles.tsx", R"(<tileset><tile id="7"><image source="top.svg"/></tile></tileset>)");
    const std::string absolute = (outside.Path() / "tiles.tsx").string();
    // The same file reached by .. steps, measured from levels, as a tileset's path is taken from
    // the map's own folder.
    const std::string climbing = relative(outside.Path() / "tiles.tsx", Shared<Paths>().assets / "levels").string();
    for (const Testing::Damage& damage : std::vector<Testing::Damage>{
             {"tiles.tsx", absolute, "levels/01.tmx: its tileset \"" + absolute + "\" is not in the assets folder"},
             {"tiles.tsx", climbing, "levels/01.tmx: its tileset \"" + climbing + "\" is not in the assets folder"},
         }) {
        EXPECT_THAT([&] { TiledMap::Parse(damage.AppliedTo(Map), "levels/01.tmx"); }, RaisesWith(damage.complaint));
    }
    assets.Write("levels/far.tsx", R"(<tileset><tile id="7"><image source="../../../etc/top.svg"/></tile></tileset>)");
    EXPECT_THAT([] { TiledMap::LoadTileset("levels/far.tsx"); },
                RaisesWith("levels/far.tsx: the picture \"../../../etc/top.svg\" is not in the assets folder"));
}

TEST_F(TiledMapTest, ALinkInsideTheAssetsIsFollowedNoFurtherThanThem) {
    const Testing::TemporaryFolder outside;
    ReplaceFile(outside.Path() / "tiles.tsx", R"(<tileset><tile id="7"><image source="top.svg"/></tile></tileset>)");
    const std::filesystem::path& root = Shared<Paths>().assets;
    std::filesystem::create_directory_symlink(outside.Path(), root / "levels/far");
    // This link leads back to the folder it lies in, so it never leaves the assets and has to be
    // accepted.
    std::filesystem::create_directory_symlink(root / "levels", root / "levels/near");
    const auto load = [](const std::string& source) {
        TiledMap::Parse(Testing::Damage{"tiles.tsx", source, ""}.AppliedTo(Map), "levels/01.tmx");
    };
    // By its text this path stays inside levels, and only following the link shows that it leads
    // out.
    EXPECT_THAT([&] { load("far/tiles.tsx"); },
                RaisesWith("levels/01.tmx: its tileset \"far/tiles.tsx\" is not in the assets folder"));
    EXPECT_NO_THROW(load("near/tiles.tsx"));

    assets.Write("levels/linked.tsx", R"(<tileset><tile id="7"><image source="far/top.svg"/></tile></tileset>)");
    EXPECT_THAT([] { TiledMap::LoadTileset("levels/linked.tsx"); },
                RaisesWith("levels/linked.tsx: the picture \"far/top.svg\" is not in the assets folder"));
}

} // namespace
} // namespace Host
