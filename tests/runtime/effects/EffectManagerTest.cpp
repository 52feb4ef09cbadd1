/*
 * Applies timed effects and follows their stacks as they begin, add up and end. An effect manager
 * sets its timers on the schedule manager, and time moves only when a test calls ProcessUpdate, so
 * each end can be worked out by hand. Watch turns the manager's notices into text, which makes
 * their order part of the checks.
 */
#include "runtime/effects/EffectManager.h"

#include "runtime/schedule/ScheduleManager.h"
#include "support/Throws.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;

struct EffectManagerTest : testing::Test {
    std::shared_ptr<IEffectManager> Make(std::shared_ptr<const IEffectItemConfig> config) {
        return std::make_shared<EffectManager>(schedule, std::vector{std::move(config)});
    }

    void Watch(IEffectManager& manager) {
        // The callbacks stand in the order of the observer's fields: count changed, begun, ended.
        manager
            .AddObserver({
                [this](IEffectItem&, int count, int change) { events.push_back(fmt::format("{}{:+}", count, change)); },
                [this](IEffectItem& item) { events.push_back("begin " + item.Id()); },
                [this](IEffectItem& item) { events.push_back("end " + item.Id()); },
            })
            .Detach();
    }

    std::shared_ptr<ScheduleManager> schedule = std::make_shared<ScheduleManager>();
    std::vector<std::string> events;
};

TEST_F(EffectManagerTest, StacksAddUpRunOutOneByOneAndOverflowFromTheOldest) {
    const auto manager = Make(std::make_shared<EffectItemConfig>("speed", 2));
    Watch(*manager);
    for (const float amount : {1.0f, 2.0f, 4.0f}) {
        // A stack for 10 seconds, applied at 0, 1 and 2. The third exceeds the limit of two and
        // ends the oldest.
        ApplyItem(*manager, "speed", 10, 1, amount);
        schedule->ProcessUpdate(1);
    }
    // A rise is told with the count after it, a fall with the count before it: 3-1 goes from three
    // to two. The exchange empties the list for the next check.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("1+1", "begin speed", "2+1", "begin speed", "3+1", "begin speed", "end speed", "3-1"));
    // The amounts 2 and 4 are left once the stack of 1 has gone.
    EXPECT_EQ(GetItemAmount(*manager, "speed"), 6);

    // Brings the time to 11, when the stack applied at 1 runs out. The one applied at 2 is left,
    // with 9 of its 10 seconds gone.
    schedule->ProcessUpdate(8);
    EXPECT_THAT(events, ElementsAre("end speed", "2-1"));
    EXPECT_EQ(GetItemAmount(*manager, "speed"), 4);
    EXPECT_EQ(GetItemDuration(*manager, "speed"), 10);
    EXPECT_EQ(GetItemElapsedDuration(*manager, "speed"), 9);
}

TEST_F(EffectManagerTest, ATemporaryEffectIsExtendedAndEndsOnce) {
    const auto note = [this](const char* event) { return [this, event](auto...) { events.emplace_back(event); }; };
    const auto manager = Make(EffectItemConfig::CreateTemporaryConfig("shield", note("on"), note("more"), note("off")));
    ApplyItem(*manager, "shield", 5, 1, 1);
    schedule->ProcessUpdate(3);
    // Applying again at 3 moves the end to 3 + 5 = 8 and doesn't add the durations up to 10. At 7
    // the effect still holds, and one second later it ends.
    ApplyItem(*manager, "shield", 5, 1, 1);
    schedule->ProcessUpdate(4);
    EXPECT_THAT(events, ElementsAre("on", "more"));
    schedule->ProcessUpdate(1);
    EXPECT_THAT(events, ElementsAre("on", "more", "off"));
}

TEST_F(EffectManagerTest, AnEndCallbackMayStopTheRest) {
    const auto manager = Make(EffectItemConfig::CreateStackablePermanentConfig("luck"));
    IEffectItem& luck = *manager->GetItem("luck");
    luck.Apply(1, 4, 1);
    // False stops one stack of the four, true stops all of them.
    luck.Stop(false);
    EXPECT_EQ(luck.Count(), 3);

    int ends = 0;
    const ObserverHandle handle = luck.AddObserver({.OnEnd = [&] {
        ++ends;
        // Stops the rest from inside the first end, while the three timers are running out
        // together. Each stack must still end just once.
        luck.Stop(true);
    }});
    schedule->ProcessUpdate(1);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(luck.Amount(), 0);
}

TEST_F(EffectManagerTest, ACombinationRelaysOnlyBeginningsAndDisposingCancelsTheTimers) {
    auto both = Combine(Make(EffectItemConfig::CreateStackablePermanentConfig("a")),
                        Make(EffectItemConfig::CreateStackablePermanentConfig("b")));
    Watch(*both);
    ApplyItem(*both, "a", 1, 1, 1);
    both->StopAll();
    ApplyItem(*both, "b", 1, 1, 1);
    both->Dispose();
    schedule->ProcessUpdate(2);
    // The manager passes on neither changes of count nor ends, though StopAll ended "a".
    EXPECT_THAT(events, ElementsAre("begin a", "begin b"));
    EXPECT_FALSE(IsItemEffective(*both, "a"));
    // Still there after its second has passed, because Dispose cancelled the timer that would have
    // ended it.
    EXPECT_EQ(GetItemCount(*both, "b"), 1);
    EXPECT_THAT([&] { StopItem(*both, "c", true); }, Testing::RaisesWith("Invalid booster"));

    // A timer that outlived its manager would be a use after free.
    ApplyItem(*both, "a", 1, 1, 1);
    // Destroys the managers while a timer is pending; the schedule lives on in the fixture and is
    // moved past the end.
    both.reset();
    schedule->ProcessUpdate(2);
}

} // namespace
} // namespace Vantrel
