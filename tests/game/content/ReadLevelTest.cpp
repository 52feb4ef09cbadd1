/*
 * Checks which maps Content::ReadLevel accepts, and that a refusal names the file and the place in
 * it. One fixture builds a map in memory to test its properties. The other starts from the text of
 * a small valid map, spoils one thing in it and parses the result, with a temporary asset folder
 * to resolve the tileset and backdrop. The last test carries flipped tiles from the editor's text
 * through to the wall that a running level draws.
 */
#include "game/content/world/World.h"
#include "game/world/objects/Scenery.h"
#include "host/app/Options.h"
#include "levels/LevelRig.h"
#include "support/AssetFolder.h"
#include "support/Harness.h"
#include "support/Throws.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace App {
namespace {

using Testing::RaisesWith;

struct ReadLevelTest : testing::Test, Testing::Harness {
    // Holds one hero start and a known backdrop, so that the two given properties are all that can
    // be wrong with it.
    static Host::TiledMap Map(const std::string& duration, const std::string& music) {
        Host::TileLayer layer(Host::TiledMap::LoadTileset("levels/tiles.tsx"));
        layer.SetWord(0, 0, Host::Tile{.id = static_cast<int>(TileType::CharacterSpawn)}.Word());
        return {.file = "levels/77.tmx",
                .properties = {{"duration", duration}, {"music", music}, {"backdrop", "forest"}},
                .layers = {layer}};
    }
};

TEST_F(ReadLevelTest, TakesOnlyAWholeNumberInRange) {
    const LevelConfig config = Content::ReadLevel(Map("240", "2"));
    EXPECT_EQ(config.duration, 240);
    EXPECT_EQ(config.music, static_cast<Audio>(2));

    // Covers trailing text, a fraction, an empty value, both sides of the range and a number too
    // large for 32 bits. For the music, 4 is just past the last one.
    const std::vector<std::pair<std::string, std::string>> wrong{
        {"12abc", "2"},       {"12.5", "2"}, {"", "2"},    {"0", "2"},  {"3601", "2"},
        {"99999999999", "2"}, {"240", "2x"}, {"240", "4"}, {"240", ""},
    };
    for (const auto& [duration, music] : wrong) {
        // A duration of 240 marks the cases in which the music is wrong, so a new case for the
        // duration must use another value.
        const std::string name = duration == "240" ? "music" : "duration";
        EXPECT_THAT([&] { Content::ReadLevel(Map(duration, music)); },
                    RaisesWith(fmt::format("levels/77.tmx: the property \"{}\"", name)))
            << duration << ", " << music;
    }
}

/// A level as the map editor saves it: ground with an oak on it, the hero's start and a coin.
constexpr std::string_view Head = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" width="4" height="3" tilewidth="128" tileheight="128" infinite="0" nextlayerid="4" nextobjectid="1">
 <properties>
  <property name="backdrop" value="forest"/>
  <property name="duration" type="int" value="60"/>
  <property name="music" type="int" value="3"/>
 </properties>
 <tileset firstgid="1" source="tiles.tsx"/>
 <layer id="1" name="Terrain" width="4" height="3">
  <data encoding="csv">
0,0,0,0,
0,0,0,2,
4,4,4,4
</data>
 </layer>
)";
// A number in the data is the tile's id plus the firstgid of 1, and 0 is an empty cell. So 61 is
// tile 60, the hero's start, and 1 is tile 0, the coin. The tests replace pieces of this text, so
// a change to its wording or spacing must be made in them as well.
constexpr std::string_view Objects = R"( <layer id="2" name="Objects" width="4" height="3">
  <data encoding="csv">
0,0,0,0,
61,0,1,0,
0,0,0,0
</data>
 </layer>
)";
const std::string Edited = fmt::format("{}{}</map>\n", Head, Objects);

/// The objects in a group of the given attributes.
std::string Grouped(std::string_view attributes, std::string_view objects = Objects) {
    // The attributes follow the name directly and so must begin with a space. The terrain stays
    // outside the group.
    return fmt::format("{}<group id=\"3\" name=\"Things\"{}>\n{}</group>\n</map>\n", Head, attributes, objects);
}

struct EditedLevelTest : testing::Test {
    // Fills the folder with what the map refers to: its tileset and the forest backdrop, copied
    // from the real assets.
    EditedLevelTest() {
        const std::string tileset = Host::ReadFile(Host::Options::FindAssets() / "levels/tiles.tsx");
        assets.Write("levels/tiles.tsx", tileset);
        // The same tileset under a second name, so that a map using it is refused for the name and
        // not because the file can't be found.
        assets.Write("levels/other.tsx", tileset);
        const std::filesystem::path backdrops = Host::Shared<Host::Paths>().assets / "art/backdrops";
        // The copy below creates the last folder of its target but not the parents, so these must
        // exist first.
        create_directories(backdrops);
        copy(Host::Options::FindAssets() / "art/backdrops/forest", backdrops / "forest",
             std::filesystem::copy_options::recursive);
    }

    static LevelConfig Read(const std::string& text) {
        // No file of this name is written. The name appears in the messages, and the tileset's
        // path is taken relative to it, which gives levels/tiles.tsx.
        return Content::ReadLevel(Host::TiledMap::Parse(text, "levels/77.tmx"));
    }

    Testing::AssetFolder assets;
};

TEST_F(EditedLevelTest, RefusesWhatItWouldNotShowAsTheEditorDoesNamingThePlace) {
    // Each case gives the text to find, its replacement and the expected complaint, and spoils one
    // thing so that no other check can answer first. Large numbers are a cell's value with flip
    // bits added: 2147483709 is 0x80000000 plus 61, and 2684354561 is 0xa0000000 plus 1. A wall
    // with a single flip is mirrored and refused, whereas two flips together amount to a turn,
    // which the last test accepts.
    for (const Testing::Damage& damage : std::vector<Testing::Damage>{
             {Edited, Grouped(R"( visible="0")"), R"(levels/77.tmx: group "Things": it is hidden)"},
             {Edited, Grouped(R"( offsety="-128")"), R"(levels/77.tmx: group "Things": it is offset by 0 and -128)"},
             {Edited, Grouped("", Testing::Damage{"61,", "2147483709,"}.AppliedTo(std::string(Objects))),
              R"(levels/77.tmx: layer "Things/Objects", column 0, row 1: tile 60 is flipped or turned)"},
             {"61,0,1,0", "0,0,1,0", "levels/77.tmx: there is no hero start (tile 60)"},
             {"61,0,1,0", "61,0,61,0",
              R"(levels/77.tmx: there are 2 hero starts, and a level has one: layer "Objects", column 0, row 1; )"
              R"(layer "Objects", column 2, row 1)"},
             {"4,4,4,4", "4,2147483652,4,4", R"(layer "Terrain", column 1, row 2: wall 3 is mirrored)"},
             {"4,4,4,4", "4,1073741828,4,4", R"(layer "Terrain", column 1, row 2: wall 3 is mirrored)"},
             {"4,4,4,4", "4,536870916,4,4", R"(layer "Terrain", column 1, row 2: wall 3 is mirrored)"},
             {"61,0,1,0", "2147483709,0,1,0", R"(layer "Objects", column 0, row 1: tile 60 is flipped or turned)"},
             {"61,0,1,0", "61,0,2684354561,0", R"(layer "Objects", column 2, row 1: tile 0 is flipped or turned)"},
             {R"(source="tiles.tsx")", R"(source="other.tsx")",
              "levels/77.tmx: its tileset is levels/other.tsx, and a level is drawn with levels/tiles.tsx alone"},
             {R"(tilewidth="128")", R"(tilewidth="64")",
              "levels/77.tmx: its tiles are 64 by 128 pixels, and those of levels/tiles.tsx 128 by 128"},
             {R"(name="Objects")", R"(name="Objects" offsetx="64")",
              R"(layer "Objects": it is offset by 64 and 0 pixels)"},
             {R"(name="Objects")", R"(name="Objects" visible="0")", R"(layer "Objects": it is hidden)"},
             {R"(name="Objects")", R"(name="Objects" opacity="0.5")", R"(layer "Objects": its opacity is 0.5)"},
             {R"(name="Objects")", R"(name="Objects" tintcolor="#ff0000")", R"(layer "Objects": it is tinted)"},
             {R"(name="Objects")", R"(name="Objects" parallaxx="0.5")", R"(layer "Objects": it scrolls at a parallax)"},
             {R"(name="Objects" width="4" height="3">)",
              R"(name="Objects" width="4" height="3"><properties><property name="kind" value="x"/></properties>)",
              R"(layer "Objects": it has properties, which are not read)"},
             {R"( <layer id="2")",
              R"( <imagelayer id="3" name="Sky"><image source="../art/backdrops/forest/0.svg"/></imagelayer>
 <layer id="2")",
              R"(levels/77.tmx: layer "Sky": it is an image layer, which is not read)"},
             {R"( <layer id="2")",
              R"( <objectgroup id="3" name="Spawns"><object id="1" x="0" y="0"><properties>
  <property name="kind" value="frog"/></properties></object></objectgroup>
 <layer id="2")",
              R"(levels/77.tmx: layer "Spawns": it is an object layer, which is not read)"},
             {"orthogonal", "isometric", "levels/77.tmx: it is isometric, and only orthogonal maps are read"},
             {"orthogonal", "staggered", "levels/77.tmx: it is staggered, and only orthogonal maps are read"},
             {"orthogonal", "hexagonal", "levels/77.tmx: it is hexagonal, and only orthogonal maps are read"},
             {R"(infinite="0")", R"(infinite="1")",
              "levels/77.tmx: it is an infinite map, and only maps of a fixed size are read"},
             {"61,0,1,0", "61,0,14,0",
              R"(levels/77.tmx: layer "Objects": column 2, row 1 holds tile 13, which levels/tiles.tsx does not have)"},
             {"61,0,1,0", "61,0,1001,0", R"(layer "Objects": column 2, row 1 holds tile 1000, which levels/tiles)"},
             {R"(value="forest")", R"(value="forrest")", R"(levels/77.tmx: the backdrop "forrest" is unknown)"},
             {R"(name="backdrop")", R"(name="scenery")", R"(levels/77.tmx: the property "backdrop" is missing)"},
         }) {
        // The complaint may be just a part of the message, as several cases leave out the file's
        // name or the end.
        EXPECT_THAT([&] { Read(damage.AppliedTo(Edited)); }, RaisesWith(damage.complaint)) << damage.spoiled;
    }
}

TEST_F(EditedLevelTest, ReadsTheLayersOfAGroupInTheirPlace) {
    const LevelConfig config = Read(Grouped(""));
    // Stops the test here if the group's layer was dropped, as the next check reads the second
    // layer.
    ASSERT_EQ(config.tileMap.tilemaps.size(), 2);
    // The middle one of three rows has the index 1 whether rows are counted from the top or from
    // the bottom.
    EXPECT_EQ(config.tileMap.tilemaps[1].Word(0, 1),
              Host::Tile{.id = static_cast<int>(TileType::CharacterSpawn)}.Word());
}

/// The editor keeps a tile's flips as bits: across, upside down and along the diagonal, that one first.
TEST(EditedLevel, ShowsTheTurnsOfAWallAndEveryFlipOfDecorAsTheEditorDoes) {
    constexpr std::uint32_t Across = 0x80000000;
    constexpr std::uint32_t UpsideDown = 0x40000000;
    constexpr std::uint32_t Diagonal = 0x20000000;
    struct Case {
        // The flip bits as the editor writes them; the tile beside them is how the game must hold
        // the same picture.
        std::uint32_t wallFlips;
        /// Drawn flipped and then turned a quarter clockwise.
        Host::Tile wall;
        std::uint32_t decorFlips;
        Host::Tile decor;
    };
    constexpr int WallId = static_cast<int>(TileType::Wall_3);
    constexpr int DecorId = static_cast<int>(TileType::Decor_1);
    // Across after the diagonal is a plain quarter turn clockwise, so isRotated alone describes
    // it. Upside down after the diagonal is a quarter turn the other way, which the game holds as
    // a half turn, made by both flips, and then a quarter clockwise. The diagonal alone mirrors,
    // which is allowed for decor: it equals an upside-down flip and then the quarter turn.
    for (const auto& [wallFlips, wall, decorFlips, decor] : std::vector<Case>{
             {Diagonal | Across, {.id = WallId, .isRotated = true}, Across, {.id = DecorId, .isFlippedX = true}},
             {Across | UpsideDown,
              {.id = WallId, .isFlippedX = true, .isFlippedY = true},
              UpsideDown,
              {.id = DecorId, .isFlippedY = true}},
             {Diagonal | UpsideDown,
              {.id = WallId, .isFlippedX = true, .isFlippedY = true, .isRotated = true},
              Diagonal,
              {.id = DecorId, .isFlippedY = true, .isRotated = true}},
             {0, {.id = WallId}, Diagonal | Across, {.id = DecorId, .isRotated = true}},
         }) {
        // The wall goes into the second cell of the bottom row and the decor into the last cell of
        // the row above. The 1 added to each id is the map's firstgid, and the flips use the top
        // bits, so combining them with the id loses nothing.
        const std::string text =
            Testing::Damage{"0,0,0,2,", fmt::format("0,0,0,{},", decorFlips | (DecorId + 1))}.AppliedTo(
                Testing::Damage{"4,4,4,4", fmt::format("4,{},4,4", wallFlips | (WallId + 1))}.AppliedTo(Edited));
        // Pours the layers of the parsed map into the one layer of the rig. No cell is filled in
        // two of them, so no tile replaces another.
        const Testing::LevelRig rig([&](Host::TileLayer& layer) {
            for (const Host::TileLayer& edited : Host::TiledMap::Parse(text, "levels/77.tmx").layers) {
                edited.ForEach([&](int x, int y, std::uint32_t word) { layer.SetWord(x, y, word); });
            }
        });
        // Walls and decor are drawn by the same tile map. Its rows count from the bottom, so the
        // last row of the text is y = 0 here.
        const Host::TileLayer& drawn = rig.All<Wall>().at(0)->TileMap();
        EXPECT_EQ(drawn.Word(1, 0), wall.Word()) << wallFlips;
        EXPECT_EQ(drawn.Word(3, 1), decor.Word()) << decorFlips;
    }
}

} // namespace
} // namespace App
