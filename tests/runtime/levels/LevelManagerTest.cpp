/*
 * Checks level progress: the best results, unlocking, saving and reloading, the console command
 * and the level button. Start() builds a manager over the shared storage and loads it, so calling
 * it again stands for a new run that sees what the previous one saved. Loading has to finish
 * before anything is changed, because a change writes the record.
 */
#include "runtime/levels/LevelManager.h"

#include "host/storage/KeyValueStore.h"
#include "runtime/console/ConsoleManager.h"
#include "runtime/data/DataManager.h"
#include "runtime/levels/LevelButton.h"
#include "runtime/services/ServiceLocator.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct LevelManagerTest : testing::Test {
    static std::unique_ptr<LevelManager> Start() {
        // The number after the name is how many levels are open at first: one of four in main,
        // none of one in bonus.
        auto started = std::make_unique<LevelManager>(
            std::make_shared<JsonDataManager>(),
            std::vector<ScriptableLevelModeConfig>{{"main", 1, {{}, {}, {}, {}}}, {"bonus", 0, {{}}}});
        started->Initialize().Result();
        return started;
    }

    Testing::Harness app;
    // Declared after the harness because Start() already uses the storage while the fixture is
    // being built.
    std::unique_ptr<LevelManager> manager = Start();
};

TEST_F(LevelManagerTest, TheBestResultsAreKeptAcrossRuns) {
    CompleteLevel(*manager, "main", 0, 2, 100);
    // Stars and scores are kept as separate maxima, so 2 stars with 100 and then 1 star with 150
    // leave 2 and 150.
    CompleteLevel(*manager, "main", 0, 1, 150);
    GetLevel(*manager, "main", 0)->ClaimRewards();
    manager->GetMode("bonus")->Unlock();
    EXPECT_EQ(Shared<Host::KeyValueStore>().Get("level_manager_data"),
              R"({"modes":{"main":{"is_unlocked":false,"levels":[{"stars":2,"scores":150,"is_rewarded":true},)"
              R"({"stars":0,"scores":0,"is_rewarded":false}]},"bonus":{"is_unlocked":true,"levels":[]}}})");

    // The temporary manager is gone after this statement, so the level has to remain usable
    // without it.
    const auto level = GetLevel(*Start(), "main", 0);
    EXPECT_EQ(std::tuple(level->Stars(), level->Scores(), level->IsRewarded()), std::tuple(2, 150, true));
    EXPECT_TRUE(GetLevel(*Start(), "main", 1)->IsUnlocked());
}

TEST_F(LevelManagerTest, CompletingUnlocksUpToTheNextLevelButNotPastTheLast) {
    const auto mode = manager->GetMode("main");
    EXPECT_FALSE(mode->GetLevel(1)->IsUnlocked());
    mode->GetLevel(1)->Complete(1, 0);
    // Index 1 is completed while still locked; that opens it and the one after, three in all.
    // Completing index 3 stops at four, and asking for zero takes nothing back.
    EXPECT_EQ(mode->UnlockedLevels(), 3);
    mode->GetLevel(3)->Complete(1, 0);
    mode->UnlockLevels(0);
    EXPECT_EQ(mode->UnlockedLevels(), 4);

    EXPECT_THROW(mode->GetLevel(4), Host::IndexOutOfRangeError);
    EXPECT_THROW(manager->GetMode("other"), Host::KeyNotFoundError);
}

TEST_F(LevelManagerTest, TheConsoleCommandUnlocksAWholeMode) {
    const ConsoleCommand command = ConsoleCommandConfigUnlockLevels({"main", 1, {{}, {}, {}, {}}});
    // The command gets only a config and so has to find the manager through the locator. The
    // fixture's own pointer is empty afterwards.
    ServiceLocator::Instance().Provide(std::move(manager));
    command.Execute().Result();
    EXPECT_EQ(Start()->GetMode("main")->UnlockedLevels(), 4);
}

TEST_F(LevelManagerTest, NothingIsSavedOverARecordThatHasNotBeenLoaded) {
    const LevelManager early(std::make_shared<JsonDataManager>(), {{"main", 1, {{}}}});
    // Initialize() was not called here, so saving is refused rather than replacing the stored
    // record with blank progress.
    EXPECT_THROW(early.GetMode("main")->Unlock(), Host::InvalidOperationError);
}

TEST_F(LevelManagerTest, AButtonAnswersOnlyForAnUnlockedLevel) {
    Node& node = app.Scene().AddChild();
    const LevelButton::View view{node.AddChild(), node.AddChild(), AddLabel(node, "", {}), node.Add<Host::Button>()};
    auto& button = node.Add<LevelButton>(view);
    int presses = 0;
    button.PressedCallback = [&presses] { ++presses; };

    // The locked level comes first, so its press must leave the count at 0 before the open one
    // raises it to 1. The label is the index plus one in both cases.
    for (const auto& [index, isUnlocked] : {std::pair{1, false}, {0, true}}) {
        button.SetModel(GetLevel(*manager, "main", index));
        view.button.Clicked.Emit();
        EXPECT_EQ(presses, isUnlocked ? 1 : 0);
        EXPECT_EQ(view.lockedLayer.IsActive(), !isUnlocked);
        EXPECT_EQ(view.levelText.Text(), std::to_string(index + 1));
    }
}

} // namespace
} // namespace Vantrel
