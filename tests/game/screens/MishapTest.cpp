#include "game/screens/Player.h"
#include "host/storage/KeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace App {
namespace {

namespace fs = std::filesystem;

struct MishapTest : testing::Test, Testing::Player {
    static Host::KeyValueStore& Save() { return Shared<Host::KeyValueStore>(); }
};

TEST_F(MishapTest, AnUnreadableRecordStopsAtTheSplashAndIsNotOverwritten) {
    GoToMenu(500, 7);
    const int gold = Gold();
    for (const std::string key : {"level_service", "store_manager"}) {
        const std::string whole = Save().Get(key).value();
        const std::string cut = whole.substr(0, whole.size() / 2);
        Save().Set(key, cut);
        Restart();
        RunSeconds(5);
        EXPECT_EQ(Scene().Name(), "SplashScene");
        EXPECT_EQ(TakeErrors(key), 1);
        EXPECT_EQ(Save().Get(key), cut);
        Save().Set(key, whole);
    }
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), gold);
}

TEST(MissingAsset, IsNamedInAnErrorAndCrashesNothing) {
    const Testing::TemporaryFolder folder;
    const fs::path assets = folder.Path() / "assets";
    fs::copy(fs::canonical(Host::Options::FindAssets()), assets, fs::copy_options::recursive);

    for (const fs::path file : {"levels/01.tmx", "levels/tiles.tsx", "skeletons/hero.json",
                                "skeletons/enemies/frog.json", "art/hero/hero.svg", "art/tiles/forest/top.svg",
                                "art/backdrops/forest/1.svg", "art/objects/mystery-on.svg"}) {
        fs::rename(assets / file, folder.Path() / "hidden");
        Testing::LogWatch log;
        {
            Host::Pilot pilot(Install, {.assets = assets, .width = 320, .height = 180, .isHeadless = true});
            pilot.RunSeconds(4);
            Host::Guarded(Host::Application::Capture);
            pilot.SetKey(Host::Key::RightArrow, true);
            pilot.RunSeconds(1);
        }
        EXPECT_GE(log.TakeErrors(file.filename().string()), 1) << file;
        fs::rename(folder.Path() / "hidden", assets / file);
    }
}

} // namespace
} // namespace App
