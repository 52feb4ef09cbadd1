/*
 * Checks the random shifting of key presses in a route and the least number of wins asked for at
 * each level. The jitter test compares an unshifted run with fifty seeded ones, using ChangesOf to
 * reduce each key to the frames where it changes.
 */
#include "levels/Slack.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// The frames at which a key goes down or up.
std::vector<int> ChangesOf(const std::vector<Beat>& frames, bool Beat::* key) {
    std::vector<int> changes;
    // Starts at 1 because each frame is compared with the one before; a key already down at frame
    // 0 is no change.
    for (std::size_t frame = 1; frame < frames.size(); ++frame) {
        if (frames[frame].*key != frames[frame - 1].*key) {
            changes.push_back(static_cast<int>(frame));
        }
    }
    return changes;
}

TEST(Jitter, MovesEachPressAndReleaseOfJumpAndFireByAFewFramesAndLeavesTheRunning) {
    const Route route{
        {.direction = 1}, {.direction = 1, .jumps = true}, {.jumps = true, .fires = true}, {.direction = -1},
        {.fires = true},  {.direction = 1, .jumps = true}};
    // With no shift allowed, each beat of the route simply fills Beat::Frames frames.
    const std::vector<Beat> exact = Jittered(route, {.frames = 0});
    ASSERT_EQ(exact.size(), route.size() * Beat::Frames);
    EXPECT_EQ(exact[Beat::Frames], route[1]);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        const std::vector<Beat> frames = Jittered(route, {.seed = seed});
        ASSERT_EQ(frames.size(), exact.size());
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            EXPECT_EQ(frames[frame].direction, exact[frame].direction);
        }
        for (bool Beat::* key : {&Beat::jumps, &Beat::fires}) {
            const std::vector<int> moved = ChangesOf(frames, key);
            const std::vector<int> changes = ChangesOf(exact, key);
            // Equal counts mean that no press was lost or merged, which lets the changes be
            // compared pair by pair.
            ASSERT_EQ(moved.size(), changes.size()) << seed;
            for (std::size_t change = 0; change < changes.size(); ++change) {
                EXPECT_LE(std::abs(moved[change] - changes[change]), Jitter::Frames) << seed;
            }
        }
    }
}

TEST(LeastWins, IsHalfInTheFirstWorldAndOneFewerEveryFourLevelsDownToTwo) {
    // The pairs sit on the edges of the steps: 11 to 14 give 9, and 15 gives 8. Level 39 reaches
    // 2, and 43 would be the first to fall to 1 without the lower limit.
    const std::pair<int, int> cases[]{{1, 10}, {10, 10}, {11, 9}, {14, 9}, {15, 8},
                                      {38, 3}, {39, 2},  {42, 2}, {43, 2}, {100, 2}};
    for (const auto [level, least] : cases) {
        EXPECT_EQ(LeastWins(level), least) << level;
    }
}

} // namespace
} // namespace Testing
