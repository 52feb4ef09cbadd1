#include "game/world/enemies/Enemy.h"
#include "game/world/objects/Platforms.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "levels/LevelRig.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace App {
namespace {

using enum TileType;
using Host::Key;
using Testing::LevelRig;

/// Each of the view's rules, in a small level of the game's own, at 16:9: a view 22.2 by 12.5.
struct FramingTest : testing::Test {
    /// Ten rows of sky, the hero's row, and a ground 50 wide under him whose rows are given top first.
    static std::vector<std::string> Over(std::string hero, std::vector<std::string> ground) {
        std::vector<std::string> rows(10, "");
        rows.push_back(std::move(hero));
        rows.insert(rows.end(), ground.begin(), ground.end());
        return rows;
    }
    /// Rows of ground 50 wide.
    static std::vector<std::string> Ground(int rows) { return std::vector<std::string>(rows, std::string(50, '#')); }
    /// A ledge `width` wide and `height` high, over `floors` rows of ground 50 wide, or over none for a bottomless pit.
    static std::vector<std::string> Ledge(int width, int height, int floors) {
        std::vector<std::string> rows(height, std::string(width, '#'));
        rows.insert(rows.end(), floors, std::string(50, '#'));
        return rows;
    }

    static Rect View() { return Host::Camera::Main()->View(); }

    /// Runs one way until his feet pass `x`, and then lets the view settle for a second.
    static void RunTo(LevelRig& rig, float x) {
        const float way = x > rig.HeroPosition().x ? 1 : -1;
        rig.SetKey(way > 0 ? Key::RightArrow : Key::LeftArrow, true);
        for (int frame = 0; frame < 600 && (x - rig.HeroPosition().x) * way > 0; ++frame) {
            rig.RunFrames(1);
        }
        rig.SetKey(way > 0 ? Key::RightArrow : Key::LeftArrow, false);
        rig.RunSeconds(1);
    }

    /// Runs right and hops off a ledge 14 wide, on until he lands, and calls back each frame in the air with the
    /// seconds since he hopped. Walked off, he would count as on his feet all the way down.
    static void HopOff(LevelRig& rig, const std::function<void(float seconds)>& inTheAir) {
        ASSERT_TRUE(rig.Hero()->IsGrounded());
        rig.SetKey(Key::RightArrow, true);
        for (int frame = 0; frame < 600 && rig.HeroPosition().x < 13; ++frame) {
            rig.RunFrames(1);
        }
        rig.Hold(Key::UpArrow, 0.05f);
        int frame = 3;
        for (; frame < 600 && rig.Hero() && !rig.Hero()->IsGrounded(); ++frame) {
            rig.RunFrames(1);
            inTheAir(static_cast<float>(frame) * Host::Pilot::FrameSeconds);
        }
        rig.SetKey(Key::RightArrow, false);
        ASSERT_GT(frame, 20) << "frames in the air";
    }

    Testing::LogWatch log;
};

TEST_F(FramingTest, LeadPutsTheMiddleOfTheViewTwoCellsAheadOfHisFeetAndThreeOverThem) {
    LevelRig rig(Over("               @", Ground(8)), {});
    rig.RunSeconds(1);
    // His feet rest a hair over the ground.
    EXPECT_NEAR(View().Center().x - rig.HeroPosition().x, 2, 0.05f);
    EXPECT_NEAR(View().Center().y - rig.HeroPosition().y, 3, 0.05f);
}

TEST_F(FramingTest, RunLeadKeepsTheLeadWhileHeRunsAgainstIt) {
    LevelRig rig(Over("                                           @", Ground(8)), {});
    rig.RunSeconds(0.5f);
    rig.SetKey(Key::LeftArrow, true);
    rig.RunSeconds(2);
    // At least the lead ahead of him, and at most the slack more.
    EXPECT_GE(View().Center().x - rig.HeroPosition().x, 2 - 0.05f);
    EXPECT_LE(View().Center().x - rig.HeroPosition().x, 2 + 0.4f + 0.05f);
}

TEST_F(FramingTest, SlackLetsHimStepUpACellWithoutTheViewFollowing) {
    LevelRig rig(Over("          @", {"              ####################################", Ground(7)[0], Ground(7)[1],
                                      Ground(7)[2], Ground(7)[3], Ground(7)[4], Ground(7)[5], Ground(7)[6]}),
                 {});
    rig.RunSeconds(1);
    const float height = View().Center().y;
    rig.SetKey(Key::RightArrow, true);
    rig.Hold(Key::UpArrow, 0.05f);
    RunTo(rig, 18);
    ASSERT_NEAR(rig.HeroPosition().y, 8, 0.05f);
    EXPECT_NEAR(View().Center().y, height, 0.01f);
}

TEST_F(FramingTest, LookOverTheBrinkWithinFourCellsAheadToGroundTwoOrMoreBelow) {
    struct Case {
        int drop;
        /// Of the view, under his feet.
        float bottom;
    };
    for (const auto& [drop, bottom] : {
             Case{8, 10},    // the ground beyond the brink 4 cells ahead, and the footing under it
             Case{3, 5},     // a drop of 3, with the footing under it
             Case{1, 3.25f}, // a step down, which the view shows as it stands
         }) {
        LevelRig rig(Over(" @", Ledge(14, drop, 4)), {});
        rig.RunSeconds(0.5f);
        RunTo(rig, 10.5f);
        ASSERT_TRUE(rig.Hero()->IsGrounded());
        EXPECT_NEAR(rig.HeroPosition().y - View().y, bottom, 0.05f) << drop;
    }
}

TEST_F(FramingTest, FootingKeepsTwoCellsOfTheGroundThatHeMayComeDownOnInView) {
    // Over the brink of a ledge 4 high, and all the way down from a hop off it, which the view holds without growing.
    LevelRig rig(Over("          @", Ledge(14, 4, 4)), {});
    RunTo(rig, 13);
    EXPECT_LE(View().y, 4 - 2 + 0.02f);
    HopOff(rig, [&](float seconds) { EXPECT_LE(View().y, 4 - 2 + 0.02f) << seconds; });
}

TEST_F(FramingTest, ClearanceKeepsThreeCellsOverHisFeetOverTheFootingOfTheGroundBelow) {
    // A double jump off a ledge 9 high: more than the view holds, even grown, along with the footing.
    LevelRig rig(Over("          @", Ledge(14, 9, 4)), {});
    rig.RunSeconds(1);
    bool isDoubled = false;
    HopOff(rig, [&](float seconds) {
        if (!isDoubled && seconds >= 0.3f) {
            rig.Hold(Key::UpArrow, 0.05f);
            isDoubled = true;
        }
        EXPECT_GE(View().Max().y, rig.HeroPosition().y + 3 - 0.01f) << seconds;
    });
}

TEST_F(FramingTest, LookAheadInTheAirShowsTheGroundThatHeMayComeDownOnWithinASecond) {
    // A tapped jump at a run toward the brink of a ledge 4 high, which lands him more than the 4 cells short of it
    // that the view looks over from his feet. Looking half a second ahead, or 3 cells to either side as he rises,
    // the view would not see over the nearer brink before he lands.
    struct Case {
        /// Of the ledge, on which he stands 4 cells from its left end.
        int width;
        bool isShown;
    };
    for (const auto& [width, isShown] : {
             Case{14, true},  // he could run the rest of the way to the brink and over it within a second
             Case{17, false}, // he could not
         }) {
        LevelRig rig(Over("    @", Ledge(width, 4, 4)), {});
        rig.RunSeconds(1);
        ASSERT_GT(View().y, 4 - 2 + 0.5f);
        rig.SetKey(Key::RightArrow, true);
        rig.Hold(Key::UpArrow, 0.05f);
        float lowest = View().y;
        for (int frame = 0; frame < 120 && !rig.Hero()->IsGrounded(); ++frame) {
            lowest = std::min(lowest, View().y);
            rig.RunFrames(1);
        }
        rig.SetKey(Key::RightArrow, false);
        ASSERT_TRUE(rig.Hero()->IsGrounded());
        ASSERT_LT(rig.HeroPosition().x, static_cast<float>(width - 4))
            << "short of the brink by more than the view looks over it";
        // The footing of the ground below the brink, before he lands.
        EXPECT_EQ(lowest <= 4 - 2 + 0.02f, isShown) << width << ": " << lowest;
    }
}

TEST_F(FramingTest, HeadroomKeepsTheViewStillThroughATappedJump) {
    LevelRig rig(Over("               @", Ground(4)), {});
    rig.RunSeconds(1);
    const float height = View().Center().y;
    rig.Hold(Key::UpArrow, 0.05f);
    for (int frame = 0; frame < 120 && (frame < 5 || !rig.Hero()->IsGrounded()); ++frame) {
        rig.RunFrames(1);
        ASSERT_NEAR(View().Center().y, height, 0.01f) << frame;
    }
}

TEST_F(FramingTest, PaceMovesNoEdgeOfTheViewFurtherThan40CellsASecondAsItLooksDown) {
    LevelRig rig(Over("          @", Ledge(14, 10, 3)), {});
    rig.RunSeconds(1);
    Rect last = View();
    HopOff(rig, [&](float) {
        const Rect view = View();
        EXPECT_LE(std::abs(view.y - last.y), 40 * Host::Pilot::FrameSeconds + 1e-3f);
        EXPECT_LE(std::abs(view.Max().y - last.Max().y), 40 * Host::Pilot::FrameSeconds + 1e-3f);
        last = view;
    });
}

TEST_F(FramingTest, GrowthHoldsBothHisClearanceAndTheFootingOfAFallOfNine) {
    LevelRig rig(Over("          @", Ledge(14, 9, 4)), {});
    rig.RunSeconds(1);
    HopOff(rig, [&](float seconds) {
        // Once the growth has glided to its height, while he is still high enough to need it.
        if (seconds >= 0.6f && rig.HeroPosition().y >= 12) {
            EXPECT_LE(View().y, 4 - 2 + 0.01f) << seconds;
            EXPECT_GE(View().Max().y, rig.HeroPosition().y + 3 - 0.01f) << seconds;
        }
    });
}

TEST_F(FramingTest, APlatformCountsAsGroundAtTheLowestThatItGetsToBeforeHeComesDown) {
    // A ferry 6 cells below the ledge, over a pit with no bottom, and a post far off to keep the finish away.
    std::vector<std::string> ledge = Ledge(14, 10, 0);
    ledge.at(5) += "  p";
    ledge.back() += std::string(35, ' ') + "#";
    LevelRig rig(Over("          @", ledge), {{'p', Horizontal_Platform_161}});
    rig.RunSeconds(1);
    const MovablePlatform& ferry = *rig.All<MovablePlatform>().at(0);
    HopOff(rig, [&](float seconds) {
        const float deck = ferry.GetNode().Get<Host::Collider>().Bounds().Max().y;
        if (seconds >= 0.2f) {
            EXPECT_LE(View().y, deck - 0.5f) << seconds;
        }
    });
}

TEST_F(FramingTest, DropAheadLowersTheViewTwoCellsAsHeFallsBelowTheGroundThatHeLeft) {
    // A hop into a pit with nothing in it, with a post far off to keep the finish away.
    std::vector<std::string> ledge = Ledge(14, 12, 0);
    ledge.back() += std::string(35, ' ') + "#";
    LevelRig rig(Over("          @", ledge), {});
    rig.RunSeconds(1);
    // 4 cells under the ledge, the view trails his fall by less than the lead would have it without the drop.
    std::optional<float> over;
    HopOff(rig, [&](float) {
        if (!over && rig.HeroPosition().y < 12 - 4) {
            over = View().Center().y - rig.HeroPosition().y;
        }
    });
    ASSERT_TRUE(over.has_value());
    EXPECT_LE(*over, 4.5f);
}

TEST_F(FramingTest, BossHoldsALivingBossInViewWithTheHeroGrowingAsFarAsItTakes) {
    // A boss 38 cells from him: more than the view holds at first, or grown as for a fall.
    LevelRig rig({" @" + std::string(38, ' ') + "b", std::string(60, '#')}, {{'b', Enemy_Monkey_83}});
    const auto& enemies = rig.All<Enemy>();
    ASSERT_EQ(enemies.size(), 1u);
    const Enemy& boss = *enemies.at(0);
    rig.View().CharacterManager().EnableInvincible(10);
    for (int frame = 0; frame < 180; ++frame) {
        rig.RunFrames(1);
        ASSERT_TRUE(View().Overlaps(boss.Bounds())) << frame;
        ASSERT_TRUE(View().Contains(rig.HeroPosition())) << frame;
    }
}

} // namespace
} // namespace App
