#include "game/screens/Player.h"
#include "game/ui/dialogs/SaveNotice.h"
#include "host/storage/KeyValueStore.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

namespace App {
namespace {

namespace fs = std::filesystem;

struct MishapTest : testing::Test, Testing::Player {
    static Host::KeyValueStore& Save() { return Shared<Host::KeyValueStore>(); }
};

TEST_F(MishapTest, AnUnreadableRecordIsSetAsideAndPlayGoesOnWithoutIt) {
    GoToMenu(500, 7);
    const int gold = Gold();
    const std::string store = Save().Get("store_manager").value();
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    const std::vector<std::pair<std::string, std::string>> spoilt{
        {"level_service", R"({"currentLevel":"3"})"},
        {"level_service", R"({"currentLevel":12.5})"},
        {"level_service", R"({"currentLevel":1e400})"},
        {"level_service", R"({"currentLevel":3} and more)"},
        {"platform_data", R"({"vibration_enabled":"yes"})"},
        {"store_manager", store.substr(0, store.size() / 2)},
        {"store_manager", R"({"balances":{"gold":1e10}})"},
        {"shop_booster_manager", R"({"boosters":{"Nope":1}})"},
        {"skin_data", "{\"\xff\":1}"},
        {"vx_audio", deep},
    };
    const auto keys = {"level_service", "platform_data", "store_manager",    "shop_booster_manager",  "skin_data",
                       "vx_audio",      "rate_manager",  "tutorial_manager", "countdown_coin_manager"};
    for (const auto& [key, text] : spoilt) {
        std::map<std::string, std::optional<std::string>> before;
        for (const std::string other : keys) {
            before[other] = Save().Get(other);
        }
        Save().Set(key, text);
        Restart();
        Await([] { return Scene().Name() == MenuSceneName || Scene().Name() == LevelSceneName; }, "the game to start");
        EXPECT_EQ(TakeErrors('"' + key + '"'), 1) << text;
        for (const std::string other : keys) {
            if (other != key) {
                EXPECT_EQ(Save().Get(other), before[other]) << other << " after " << text;
            }
        }
        if (before[key]) {
            Save().Set(key, *before[key]);
        }
    }
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), gold);
}

TEST_F(MishapTest, GoldBelowNoneIsReadAsNone) {
    GoToMenu();
    Save().Set("store_manager", R"({"balances":{"gold":-5}})");
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(HasLine("holds -5 for gold"));
}

TEST_F(MishapTest, AFolderThatRefusesTheSaveIsToldOnScreenOnceAndPlayGoesOn) {
    GoToMenu(500);
    const Host::Node& notice = Shared<Host::SceneTree>().Persistent();
    const std::string told =
        fmt::format("Your progress cannot be saved in {}. Play goes on, and it is saved once the folder can be "
                    "written again.",
                    Save().File().parent_path().string());
    {
        const Testing::FullDisk fullDisk;
        for (int purchase = 0; purchase < 2; ++purchase) {
            Inject<Vantrel::IStoreManager>()->AddBalance(GoldId, 1);
            RunSeconds(1);
            EXPECT_EQ(Shows(told, notice), purchase == 0);
            RunSeconds(SaveNotice::ShownSeconds);
            EXPECT_FALSE(Shows(told, notice));
        }
        EXPECT_EQ(TakeErrors("Cannot write the save"), 1);
    }
    RunSeconds(3);
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), 502);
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
