/*
 * Checks when scheduled callbacks fire and when changes to the set of timers take effect.
 * Callbacks append one character each to a shared string, and Step runs one pass and hands back
 * what that pass added, so order and count are compared together. LazyArray is tested alone in the
 * same way, with a string that records the changes it applies.
 */
#include "runtime/schedule/ScheduleManager.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

TEST(LazyArray, ChangesWaitForTheLockAndOppositeOnesCancel) {
    std::string applied;
    LazyArray<char, char> array([&](char key, char data) { applied += {'+', key, data}; },
                                [&](char key) { applied += {'-', key}; });
    array.Lock();
    // Clear drops the waiting z, the pairs for a and b cancel in either order, and the first of
    // the two adds of d wins. That leaves "-c+d3", which Process applies and Unlock does not.
    array.Add('z', '0');
    array.Clear();
    array.Add('a', '1');
    array.Remove('a');
    array.Remove('b');
    array.Add('b', '2');
    array.Remove('c');
    array.Add('d', '3');
    array.Add('d', '4');
    array.Unlock();
    EXPECT_EQ(applied, "");
    array.Process();
    EXPECT_EQ(applied, "-c+d3");
}

struct ScheduleManagerTest : testing::Test {
    IScheduleManager::Action Note(char name) {
        return [this, name](IScheduleEntry&) { fired += name; };
    }

    std::string Step(float delta) {
        manager.ProcessUpdate(delta);
        return std::exchange(fired, {});
    }

    std::string fired;
    ScheduleManager manager;
};

TEST_F(ScheduleManagerTest, ALoopFiresOnceAPassAndCarriesTheRest) {
    manager.Schedule(1, Note('l'));
    const auto once = ScheduleOnceAsync(manager, 2.5f);
    // A period of 1 fires once and carries 1.5; the next pass of 0 seconds fires again and carries
    // 0.5, too little for a third.
    EXPECT_EQ(Step(2.5f), "l");
    EXPECT_EQ(once.Result()->Duration(), 2.5f);
    EXPECT_EQ(Step(0), "l");
    EXPECT_EQ(Step(0), "");
}

TEST_F(ScheduleManagerTest, CallbacksRemoveAtOnceAndAddForTheNextPass) {
    ScheduleOnce(manager, 0, [this](int id) {
        // Ids run in order, so id + 2 is b, which is removed before this same pass reaches it.
        manager.Remove(id + 2);
        manager.ScheduleOnce(0, Note('n'));
    });
    manager.Schedule(0, Note('a'));
    manager.Schedule(0, Note('b'));
    manager.Schedule(0, Note('c'));
    EXPECT_EQ(Step(0), "ac");
    EXPECT_EQ(Step(0), "anc");
}

TEST_F(ScheduleManagerTest, AManagedViewTakesOnlyItsOwnTimersWithIt) {
    auto view = ToManaged(manager);
    view->ScheduleOnce(1, Note('v'));
    view->Clear();
    view->ScheduleOnce(2, Note('w'));
    manager.Schedule(1, Note('m'));
    EXPECT_EQ(Step(1), "m");
    // The timer w would be due in the next step, at 2 seconds, but goes with the view, while m
    // keeps firing.
    view.reset();
    EXPECT_EQ(Step(1), "m");
}

TEST_F(ScheduleManagerTest, AnErrorInACallbackLeavesTheManagerWorking) {
    manager.ScheduleOnce(0, [](IScheduleEntry&) { throw Host::Error("broken"); });
    EXPECT_THROW(Step(0), Host::Error);
    manager.ScheduleOnce(0, Note('a'));
    EXPECT_EQ(Step(0), "a");
}

} // namespace
} // namespace Vantrel
