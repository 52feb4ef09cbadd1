/*
 * Damages a copy of the assets in one way after another and starts a headless player on each.
 * Every case must log its own complaint once, show the message and end on the map. The damage
 * comes before the player is built, so that the player meets it while loading.
 */
#include "game/screens/Player.h"
#include "host/core/Files.h"
#include "support/TemporaryFolder.h"

#include <sys/stat.h>

namespace App {
namespace {

namespace fs = std::filesystem;

TEST(DamagedLevel, LeadsBackToTheMapWithAMessage) {
    const Testing::TemporaryFolder folder;
    const fs::path assets = folder.Path() / "assets";
    fs::copy(fs::canonical(Host::Options::FindAssets()), assets, fs::copy_options::recursive);
    // A sound tileset outside the assets, so that only its place can be what the level is refused
    // for.
    fs::copy(assets / "levels/tiles.tsx", folder.Path() / "tiles.tsx");
    const std::string level = Host::ReadFile(assets / "levels/01.tmx");
    const std::string tileset = Host::ReadFile(assets / "levels/tiles.tsx");
    std::string farTileset = level;
    // The count is the length of the name replaced. Had find missed, replace would throw, so the
    // level cannot go undamaged unnoticed.
    farTileset.replace(farTileset.find("tiles.tsx"), 9, (folder.Path() / "tiles.tsx").string());
    std::string hiddenObjects = level;
    hiddenObjects.replace(hiddenObjects.find(R"(name="Objects")"), 14, R"(name="Objects" visible="0")");
    const auto write = [&assets](std::string text) {
        return [&assets, text] { Host::ReplaceFile(assets / "levels/01.tmx", text); };
    };
    // Opened as a file, a pipe would keep the level loading for good.
    const auto pipeFor = [&assets](std::string file) {
        return [&assets, file] {
            // mkfifo fails on a path that exists, so the file goes first.
            fs::remove(assets / file);
            ASSERT_EQ(mkfifo((assets / file).c_str(), 0600), 0);
        };
    };
    for (const auto& [damage, complaint] : std::vector<std::pair<std::function<void()>, std::string>>{
             {write(level.substr(0, 3000)), "Level 1 cannot be played: levels/01.tmx: line "},
             {write(farTileset), "Level 1 cannot be played: levels/01.tmx: its tileset"},
             {write(hiddenObjects), "Level 1 cannot be played: levels/01.tmx: layer \"Objects\": it is hidden"},
             {pipeFor("levels/01.tmx"), "levels/01.tmx: this is a named pipe"},
             {pipeFor("levels/tiles.tsx"), "levels/tiles.tsx: this is a named pipe"},
         }) {
        // Both files are restored for each case, or damage would add up: the last case needs a
        // readable level where the one before left a pipe.
        Host::ReplaceFile(assets / "levels/01.tmx", level);
        Host::ReplaceFile(assets / "levels/tiles.tsx", tileset);
        damage();
        Testing::Player player({.assets = assets, .isHeadless = true});
        player.Await([] { return Testing::Player::Shows("Level 1 is damaged and cannot be played."); }, "the message");
        EXPECT_EQ(player.TakeErrors(complaint), 1) << complaint;
        player.Press("Ok");
        player.Await([] { return Testing::Player::Scene().Name() == MapSceneName; }, "the map");
    }
}

} // namespace
} // namespace App
