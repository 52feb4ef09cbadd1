/*
 * Runs the whole game on a save that has been cut, overwritten, swapped or kept from being
 * written, and checks what the player is told and what survives. Most tests first reach the menu
 * with known gold and level, then do their damage inside the callback of `Restart`, while the game
 * is closed, or on the running game's records and folder. They then wait for the next start, look
 * for a notice under the persistent node, count the logged errors, and read level or gold through
 * the game's services. The last test does without the fixture and starts the game on asset folders
 * that each lack one file.
 */
#include "game/screens/Player.h"
#include "game/ui/dialogs/SaveNotice.h"
#include "host/core/Files.h"
#include "host/storage/KeyValueStore.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <cstdio>

namespace App {
namespace {

namespace fs = std::filesystem;

struct MishapTest : testing::Test, Testing::Player {
    static Host::KeyValueStore& Save() { return Shared<Host::KeyValueStore>(); }

    /// Runs SQL on a file of the closed game, as a player's tool or a rotten disk may change it.
    static void Change(const fs::path& file, const std::string& sql) {
        // The ASSERT macros return from this function alone, so a failure here marks the test as
        // failed but does not stop its caller.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    /// What the player is told of damage found in the save, and set aside.
    std::string ToldOfDamage(bool isMadeGood) const {
        // `Shows` compares the whole text of a label, so this must match the game's wording to the
        // letter, folder included.
        return fmt::format("Damage was found in your save in {}. It is kept there, set aside, and play goes on {}.",
                           DataFolder().string(), isMadeGood ? "from a sound copy" : "without what could not be read");
    }
};

TEST_F(MishapTest, ARecordDamagedOnDiskIsTakenFromTheGoodCopyAndItIsToldOnScreen) {
    GoToMenu(0, 4);
    for (int level = 0; level < 4; ++level) {
        Inject<ILevelService>()->SetStar(level, 3);
    }
    std::string goodCopy;
    // Taken while the level is still 4. Putting this copy back later makes the two files differ, 5
    // in the save and 4 in the good copy, so the level read afterwards tells which file it came
    // from.
    Restart([&] { goodCopy = Host::ReadFile(DataFolder() / "save.good.db"); });
    AwaitNode("Settings");
    Inject<ILevelService>()->SetCurrentLevel(5);
    // A game killed at level 5 leaves the good copy of level 4.
    Restart([&] {
        Host::ReplaceFile(DataFolder() / "save.good.db", goodCopy);
        // SQL counts characters from 1, so this keeps the first 30 and leaves JSON that breaks
        // off, in a database that is itself still sound.
        Change(DataFolder() / "save.db", "UPDATE entries SET value = substr(value, 1, 30) WHERE key = 'level_service'");
    });
    Await([this] { return Shows(ToldOfDamage(true), Shared<Host::SceneTree>().Persistent()); }, "the notice");
    AwaitNode("Settings");
    EXPECT_EQ(TakeErrors("\"level_service\""), 1);
    EXPECT_EQ(Inject<ILevelService>()->CurrentLevel(), 4);
    EXPECT_EQ(Inject<ILevelService>()->GetStar(3), 3);
    Restart([&] {
        // The search goes over the raw bytes of the database file, where the record stands as
        // plain text.
        EXPECT_THAT(Host::ReadFile(DataFolder() / "save.good.db"), testing::HasSubstr(R"({"currentLevel":4,)"));
    });
    AwaitNode("Settings");
    EXPECT_EQ(Inject<ILevelService>()->CurrentLevel(), 4);
}

TEST_F(MishapTest, ARecordDamagedInBothCopiesHasBothTextsKept) {
    GoToMenu(500);
    const std::string cut = "UPDATE entries SET value = substr(value, 1, {}) WHERE key = 'store_manager'";
    Restart([&] {
        // The cuts differ in length, 20 and 12 characters, so that the lengths alone tell the two
        // texts apart once they are set aside. `fmt::runtime` is needed because the pattern is not
        // a compile-time constant.
        Change(DataFolder() / "save.db", fmt::format(fmt::runtime(cut), 20));
        Change(DataFolder() / "save.good.db", fmt::format(fmt::runtime(cut), 12));
    });
    AwaitNode("Settings");
    EXPECT_EQ(TakeErrors("\"store_manager\""), 1);
    EXPECT_EQ(Gold(), 0);
    Restart([&] {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((DataFolder() / "save.db").c_str(), &database), SQLITE_OK);
        std::vector<std::size_t> lengths;
        // SQLite calls the lambda once per row. It must capture nothing to pass as a C function
        // pointer, so the vector reaches it through the `void*` argument, and returning 0 asks for
        // the next row.
        sqlite3_exec(
            database, "SELECT length(value) FROM set_aside WHERE key = 'store_manager'",
            [](void* found, int, char** values, char**) {
                static_cast<std::vector<std::size_t>*>(found)->push_back(std::stoul(values[0]));
                return 0;
            },
            &lengths, nullptr);
        sqlite3_close(database);
        EXPECT_EQ(lengths, (std::vector<std::size_t>{20, 12}));
    });
}

TEST_F(MishapTest, ADamagedSaveSetAsideIsToldOnScreenOnce) {
    GoToMenu(500);
    // The first pass spoils only the save, so the 500 gold comes back from the good copy. The
    // second spoils both files, which changes the notice and raises the errors from one to two,
    // one for each damaged file.
    for (const bool isGoodCopyDamaged : {false, true}) {
        Restart([&] {
            // These bytes lack the header of an SQLite file, so the whole file is unreadable and
            // not just one record.
            Host::ReplaceFile(DataFolder() / "save.db", std::string(9000, 'x'));
            if (isGoodCopyDamaged) {
                Host::ReplaceFile(DataFolder() / "save.good.db", std::string(9000, 'x'));
            }
        });
        const Host::Node& notice = Shared<Host::SceneTree>().Persistent();
        Await([&] { return Shows(ToldOfDamage(!isGoodCopyDamaged), notice); }, "the notice");
        RunSeconds(SaveNotice::ShownSeconds + 1);
        EXPECT_FALSE(Shows(ToldOfDamage(!isGoodCopyDamaged), notice));
        EXPECT_EQ(TakeErrors("is damaged"), isGoodCopyDamaged ? 2 : 1);
        if (!isGoodCopyDamaged) {
            EXPECT_EQ(Gold(), 500);
        }
    }
}

TEST_F(MishapTest, AnUnreadableRecordIsSetAsideAndPlayGoesOnWithoutIt) {
    GoToMenu(500, 7);
    const int gold = Gold();
    const std::string store = Save().Get("store_manager").value();
    // Brackets nested 500 deep: well-formed JSON, but a strain on a parser that recurses.
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    // Each row spoils one record in its own way: a string or a fraction where a whole number
    // belongs, 1e400 beyond the range of a double, text after the end, a record cut in half, 1e10
    // beyond a 32-bit int, a byte that is not valid UTF-8, and so on.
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
            // An optional keeps an absent record apart from an empty one, so a record that appears
            // from nowhere also fails the comparison below.
            before[other] = Save().Get(other);
        }
        Save().Set(key, text);
        Restart();
        // Either scene will do, since a game that has lost its level record need not start in the
        // menu.
        Await([] { return Scene().Name() == MenuSceneName || Scene().Name() == LevelSceneName; }, "the game to start");
        // The quotes keep the match to the whole key. Several rows share a key and each expects
        // exactly one error, so the count has to start afresh after each call.
        EXPECT_EQ(TakeErrors('"' + key + '"'), 1) << text;
        for (const std::string other : keys) {
            if (other != key) {
                EXPECT_EQ(Save().Get(other), before[other]) << other << " after " << text;
            }
        }
        if (before[key]) {
            // Puts the sound text back, so that the next row spoils a single record again and the
            // gold at the end can equal the gold at the start.
            Save().Set(key, *before[key]);
        }
    }
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), gold);
}

TEST_F(MishapTest, GoldBelowNoneIsReadAsNone) {
    GoToMenu();
    // This record is well-formed and of the right type, so it is read and not set aside; only the
    // amount is raised from -5 to 0.
    Save().Set("store_manager", R"({"balances":{"gold":-5}})");
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(HasLine("holds -5 for gold"));
}

TEST_F(MishapTest, ASaveThatAnotherCopyHasWrittenIsKeptAndItIsToldOnScreen) {
    GoToMenu(500);
    // The suffix is joined to the string, not added as a path element, so the copy lies beside the
    // data folder and not inside it. A rename needs both on one file system.
    const fs::path other = DataFolder().string() + ".other";
    fs::copy(DataFolder(), other, fs::copy_options::recursive);
    {
        // Another copy of the game buys on a copy of the folder, which is then moved into its place.
        Host::KeyValueStore another(other);
        another.Set("store_manager", R"({"balances":{"gold":3500}})");
    }
    // Swaps the two names in one step, so the data folder is never absent. Files that the game
    // already holds open go with the old folder, which is now called `.other`.
    ASSERT_EQ(renameat2(AT_FDCWD, other.c_str(), AT_FDCWD, DataFolder().c_str(), RENAME_EXCHANGE), 0);
    // Gives the running game something to save, which brings the swap to light. This coin must not
    // reach the other copy's save: 3500 is expected after the restart, not 3501.
    Inject<Vantrel::IStoreManager>()->AddBalance(GoldId, 1);
    const std::string told = fmt::format("Your progress is no longer saved in {}, since another copy of the game has "
                                         "saved there since this one started. Play goes on.",
                                         Save().File().parent_path().string());
    Await([&] { return Shows(told, Shared<Host::SceneTree>().Persistent()); }, "the notice");
    EXPECT_EQ(TakeErrors("was replaced while the game ran"), 1);
    EXPECT_EQ(TakeErrors("has been written by another copy of the game"), 1);
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), 3500);
    fs::remove_all(other);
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
        // Both purchases fail to be saved, but only the first may bring up the notice, and the two
        // together log one error.
        for (int purchase = 0; purchase < 2; ++purchase) {
            Inject<Vantrel::IStoreManager>()->AddBalance(GoldId, 1);
            RunSeconds(1);
            EXPECT_EQ(Shows(told, notice), purchase == 0);
            RunSeconds(SaveNotice::ShownSeconds);
            EXPECT_FALSE(Shows(told, notice));
        }
        EXPECT_EQ(TakeErrors("Cannot write the save"), 1);
    }
    // Nothing is bought after the block, so these seconds are for the game to save by itself what
    // it still holds: 500 and the two single coins make 502.
    RunSeconds(3);
    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), 502);
}

TEST(MissingAsset, IsNamedInAnErrorAndCrashesNothing) {
    const Testing::TemporaryFolder folder;
    // A copy, because the loop moves files out of it.
    const fs::path assets = folder.Path() / "assets";
    fs::copy(fs::canonical(Host::Options::FindAssets()), assets, fs::copy_options::recursive);

    for (const fs::path file : {"levels/01.tmx", "levels/tiles.tsx", "skeletons/hero.json",
                                "skeletons/enemies/frog.json", "art/hero/hero.svg", "art/tiles/forest/top.svg",
                                "art/backdrops/forest/1.svg", "art/objects/mystery-on.svg"}) {
        // Moves the file out of the assets for one run of the game; it is moved back at the end of
        // the pass, so just one is missing at a time.
        fs::rename(assets / file, folder.Path() / "hidden");
        Testing::LogWatch log;
        {
            Host::Pilot pilot(Install, {.assets = assets, .width = 320, .height = 180, .isHeadless = true});
            pilot.RunSeconds(4);
            Host::Guarded(Host::Application::Capture);
            pilot.SetKey(Host::Key::RightArrow, true);
            pilot.RunSeconds(1);
        }
        // The pilot is gone by now, so errors logged while the game closes count too. Only the
        // bare file name is looked for, such as `frog.json`.
        EXPECT_GE(log.TakeErrors(file.filename().string()), 1) << file;
        fs::rename(folder.Path() / "hidden", assets / file);
    }
}

} // namespace
} // namespace App
