/*
 * Checks weighted picks with fixed draws, so that the outcome does not depend on chance.
 */
#include "runtime/random/RandomManager.h"

#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

struct HighestDraw final : IRandomManager {
    int RandomInt(int, int to) override { return to - 1; }
    float RandomFloat(float, float to) override { return to; }
};

TEST(WeightedRandom, EveryDrawFallsOnAPositiveWeight) {
    const std::vector<float> weights{0, 1, 3, 0};
    // A draw on a boundary belongs to the next weight, so 1 gives index 2. A draw of the full sum,
    // 4, must still not land on the trailing zero weight.
    for (const auto& [draw, index] : {std::pair{0.0f, 1}, {0.5f, 1}, {1.0f, 2}, {4.0f, 2}}) {
        EXPECT_EQ(PickByWeight(weights, draw), index) << draw;
    }
    EXPECT_EQ(PickByWeight(std::vector<float>{0, 0}, 0), -1);
}

TEST(WeightedRandom, SeveralPicksNeverRepeat) {
    Testing::LogWatch log;
    HighestDraw random;
    std::vector<Weighted<char>> items{{1, 'a'}, {1, 'b'}, {1, 'c'}};
    const auto picks = WeightedRandomMultiple(random, 2, items);
    // The highest draw takes the last item left: first c, then b.
    EXPECT_EQ((std::string{picks.at(0).item, picks.at(1).item}), "cb");
    EXPECT_THROW(WeightedRandomMultiple(random, 4, items), Host::IndexOutOfRangeError);
    EXPECT_EQ(log.TakeErrors("Invalid count=4 items=3"), 1);
}

} // namespace
} // namespace Vantrel
