#include "levels/Sight.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Two levels of the forty that `check-sight` holds the same way in CI, which take seconds each: a marsh of low
/// islets, and a cave under a low roof.
constexpr std::array Levels{14, 18};

struct SightTest : testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

/// Nothing near the hero is hidden and his landing is in view in every frame of the route.
TEST_P(SightTest, HidesNothingThatThePlayerMustSee) {
    const auto [level, shape] = GetParam();
    const Blindness blindness = Watch(Levels.at(level), ScreenShapes.at(shape));
    std::vector<std::string> kinds;
    for (std::size_t kind = 0; kind < SightCount; ++kind) {
        kinds.push_back(fmt::format("{} {}", NameOf(static_cast<Sight>(kind)), blindness.frames.at(kind)));
    }
    EXPECT_EQ(blindness.Total(), 0) << fmt::format("{}", fmt::join(kinds, ", "));
}

std::string NameOf(const testing::TestParamInfo<SightTest::ParamType>& info) {
    const auto [level, shape] = info.param;
    return fmt::format("Level{:02}At{}", Levels.at(level), ScreenShapes.at(shape).name);
}

INSTANTIATE_TEST_SUITE_P(Sight, SightTest,
                         testing::Combine(testing::Range<std::size_t>(0, Levels.size()),
                                          testing::Range<std::size_t>(0, ScreenShapes.size())),
                         NameOf);

} // namespace
} // namespace Testing
