/*
 * Runs looping tweens against simulated time and checks node positions and call counts after exact
 * stretches of it.
 */
#include "host/tween/Tween.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

struct TweenTest : testing::Test {
    Testing::Harness harness;
    Node& node = harness.Scene().AddChild();
    int calls = 0;
};

TEST_F(TweenTest, StepsStartFromWhereTheLastEndedAndLoopsRepeatThem) {
    const Task<> done = Tween(node)
                            .Then(MoveYTo(node, 4, 0.5f))
                            .Call([this] { ++calls; })
                            .Then(MoveYTo(node, 2, 0.5f).With(Ease::Linear))
                            .Loop(2)
                            .Completion();
    // One pass takes 1 second: 0.5 up to 4, then 0.5 down to 2. At 0.75 the linear second move is
    // midway, hence 3.
    harness.RunSeconds(0.75f);
    EXPECT_NEAR(node.LocalPosition().y, 3, 0.01f);
    harness.RunSeconds(1.25f);
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(node.LocalPosition().y, 2);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ATweenWaitsWhileFrozenAndEndsWithItsTargetOrWhenKilled) {
    Tween(node).Wait(0.1f).Call([this] { ++calls; }).Loop();
    // Had Kill let this callback run, calls would start from -100 and miss the final count of 2.
    Tween killed = Tween(node).Wait(1).Call([this] { calls = -100; });
    const Task<> done = killed.Completion();
    killed.Kill();
    EXPECT_TRUE(done.IsDone());

    harness.Scene().SetFrozen(true);
    harness.RunSeconds(1);
    harness.Scene().SetFrozen(false);
    // Frozen time does not count towards the wait, so these 0.25 seconds hold two waits of 0.1 and
    // give two calls.
    harness.RunSeconds(0.25f);
    node.Destroy();
    harness.RunSeconds(2);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Host
