#include "game/levels/Sight.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

struct Ceiling {
    int level;
    /// By screen shape, in their order.
    std::array<int, ScreenShapes.size()> frames;
};

/// Frames of the route in which something near the hero is hidden or his landing is out of view, as few as the
/// camera, the layout of the counters and controls and their fading bring them to. What is left elsewhere is a
/// frame or so where the view drops several cells at once, before the counters have given way, and falls longer
/// than the view; check-sight shows them all. Two levels that cost seconds: a marsh of low islets, and a cave under
/// a low roof. A new route of either changes its counts: look at check-sight's pictures of what it hides, and then
/// put them here.
constexpr std::array Ceilings{Ceiling{14, {0, 0, 0}}, Ceiling{18, {0, 0, 0}}};

/// Of the lower half of the screen: the figures on the badges and the boss's name.
constexpr float MostOpaqueShare = 0.01f;

TEST(HudCoverTest, TheControlsAndBarsAlongTheBottomLetTheWorldShowThrough) {
    for (const ScreenShape& shape : ScreenShapes) {
        for (const bool hasBoss : {false, true}) {
            const HudCover cover(shape, hasBoss);
            const Host::Rect lowerHalf{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height) / 2};
            EXPECT_LE(cover.HiddenShare(lowerHalf), MostOpaqueShare) << shape.name << (hasBoss ? " with a boss" : "");
        }
    }
}

struct SightTest : testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

TEST_P(SightTest, HidesNoMoreNearTheHeroThanTheLayoutAllows) {
    const auto [ceiling, shape] = GetParam();
    const Ceiling& most = Ceilings.at(ceiling);
    const Blindness blindness = Watch(most.level, ScreenShapes.at(shape));
    std::vector<std::string> kinds;
    for (std::size_t kind = 0; kind < SightCount; ++kind) {
        kinds.push_back(fmt::format("{} {}", NameOf(static_cast<Sight>(kind)), blindness.frames.at(kind)));
    }
    EXPECT_LE(blindness.Total(), most.frames.at(shape)) << fmt::format("{}", fmt::join(kinds, ", "));
}

std::string NameOf(const testing::TestParamInfo<SightTest::ParamType>& info) {
    const auto [ceiling, shape] = info.param;
    return fmt::format("Level{:02}At{}", Ceilings.at(ceiling).level, ScreenShapes.at(shape).name);
}

INSTANTIATE_TEST_SUITE_P(Sight, SightTest,
                         testing::Combine(testing::Range<std::size_t>(0, Ceilings.size()),
                                          testing::Range<std::size_t>(0, ScreenShapes.size())),
                         NameOf);

} // namespace
} // namespace Testing
