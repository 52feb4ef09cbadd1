#include "levels/Sight.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

/// Boss fights, by level and screen shape, in which the view grows to keep the shelves under the counters.
constexpr std::array<std::pair<int, std::size_t>, 9> Fights{
    {{10, 0}, {10, 2}, {20, 0}, {20, 1}, {30, 0}, {30, 1}, {30, 2}, {40, 0}, {40, 2}}};
/// Of the frames of a fight: the boss or a shot passing behind a counter fades it for a moment.
constexpr float MostFadedShare = 0.1f;

struct CountersTest : testing::TestWithParam<std::size_t> {};

/// Along the top, the counters and buttons stay solid through a boss fight, as the game fades them over the route.
TEST_P(CountersTest, StaySolidThroughTheBossFight) {
    const auto [level, shape] = Fights.at(GetParam());
    const ScreenShape& screen = ScreenShapes.at(shape);
    const HudCover cover(screen, true);
    const Blindness blindness = Watch(level, screen);
    ASSERT_GT(blindness.bossFrames, 0);
    for (std::size_t element = 0; element < cover.Fading().size(); ++element) {
        if (const std::optional<Host::Rect>& drawn = cover.Fading()[element];
            drawn && drawn->y > static_cast<float>(screen.height) / 2) {
            const Blindness::Faded& faded = blindness.fadedWithBoss.at(element);
            EXPECT_LE(static_cast<float>(faded.frames) / static_cast<float>(blindness.bossFrames), MostFadedShare)
                << faded.element << ", the element " << element << ", in " << faded.frames << " of "
                << blindness.bossFrames << " frames";
        }
    }
}

std::string FightOf(const testing::TestParamInfo<std::size_t>& info) {
    const auto [level, shape] = Fights.at(info.param);
    return fmt::format("Level{:02}At{}", level, ScreenShapes.at(shape).name);
}

INSTANTIATE_TEST_SUITE_P(Sight, CountersTest, testing::Range<std::size_t>(0, Fights.size()), FightOf);

} // namespace
} // namespace Testing
