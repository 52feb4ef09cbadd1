#include "game/screens/Player.h"
#include "host/core/Files.h"
#include "support/TemporaryFolder.h"

namespace App {
namespace {

namespace fs = std::filesystem;

TEST(DamagedLevel, LeadsBackToTheMapWithAMessage) {
    const Testing::TemporaryFolder folder;
    const fs::path assets = folder.Path() / "assets";
    fs::copy(fs::canonical(Host::Options::FindAssets()), assets, fs::copy_options::recursive);
    fs::copy(assets / "levels/tiles.tsx", folder.Path() / "tiles.tsx");
    const std::string level = Host::ReadFile(assets / "levels/01.tmx");
    std::string farTileset = level;
    farTileset.replace(farTileset.find("tiles.tsx"), 9, (folder.Path() / "tiles.tsx").string());
    std::string hiddenObjects = level;
    hiddenObjects.replace(hiddenObjects.find(R"(name="Objects")"), 14, R"(name="Objects" visible="0")");
    for (const auto& [damaged, complaint] : std::vector<std::pair<std::string, std::string>>{
             {level.substr(0, 3000), "Level 1 cannot be played: levels/01.tmx: line "},
             {farTileset, "Level 1 cannot be played: levels/01.tmx: its tileset"},
             {hiddenObjects, "Level 1 cannot be played: levels/01.tmx: layer \"Objects\": it is hidden"},
         }) {
        Host::ReplaceFile(assets / "levels/01.tmx", damaged);
        Testing::Player player({.assets = assets, .isHeadless = true});
        player.Await([] { return Testing::Player::Shows("Level 1 is damaged and cannot be played."); }, "the message");
        EXPECT_EQ(player.TakeErrors(complaint), 1) << complaint;
        player.Press("Ok");
        player.Await([] { return Testing::Player::Scene().Name() == MapSceneName; }, "the map");
    }
}

} // namespace
} // namespace App
