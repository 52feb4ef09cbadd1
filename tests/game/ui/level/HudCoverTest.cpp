#include "levels/Sight.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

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

} // namespace
} // namespace Testing
