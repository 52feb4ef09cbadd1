#include "game/world/enemies/Enemy.h"
#include "game/world/objects/Platforms.h"
#include "game/world/view/WhatMatters.h"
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

    /// As HopOff, with a second jump 0.3 s into the first.
    static void DoubleJumpOff(LevelRig& rig, const std::function<void(float seconds)>& inTheAir) {
        bool isDoubled = false;
        HopOff(rig, [&](float seconds) {
            if (!isDoubled && seconds >= 0.3f) {
                rig.Hold(Key::UpArrow, 0.05f);
                isDoubled = true;
            }
            inTheAir(seconds);
        });
    }

    Testing::LogWatch log;
};

TEST_F(FramingTest, GlideTrailsItsGoalByAnEighthOfASecondSidewaysAndASixthUpright) {
    // Put onto a step 3 cells to the right and 2 up in a frame, and back, faster than a run that the lead would
    // follow: the view closes the same share of the way to its goal in every frame.
    std::vector<std::string> ground(2, "            ######################################");
    for (const std::string& row : Ground(8)) {
        ground.push_back(row);
    }
    LevelRig rig(Over("          @", ground), {});
    rig.RunSeconds(1);
    for (const Vector2 move : {Vector2{3, 2}, Vector2{-3, -2}}) {
        const Vector2 before = View().Center();
        rig.Place(rig.HeroPosition() + move);
        std::vector<Vector2> centers;
        for (int frame = 0; frame < 8; ++frame) {
            rig.RunFrames(1);
            centers.push_back(View().Center());
        }
        // A jump to a new place, which the lead does not follow, even against it.
        EXPECT_LE(std::abs(centers[0].x - before.x),
                  std::abs(move.x) * (1 - std::exp(-Host::Pilot::FrameSeconds / 0.12f)))
            << move.x;
        rig.RunSeconds(3);
        const Vector2 goal = View().Center();
        for (std::size_t frame = 3; frame + 1 < centers.size(); ++frame) {
            const Vector2 left = goal - centers[frame];
            const Vector2 next = goal - centers[frame + 1];
            EXPECT_NEAR(next.x / left.x, std::exp(-Host::Pilot::FrameSeconds / 0.12f), 2e-3f)
                << move.x << ", " << frame;
            // Back down, he stays within the slack upright.
            if (move.y > 0) {
                EXPECT_NEAR(next.y / left.y, std::exp(-Host::Pilot::FrameSeconds / 0.16f), 2e-3f)
                    << move.x << ", " << frame;
            }
        }
    }
}

TEST(FramingPaceTest, AGrowthThatTakesTheWholePaceLeavesTheMiddleNoRoomAndNeverLessThanNone) {
    // The half height changes by as much as the pace lets the sides move, at every size and shape, where rounding
    // would leave a hair less than none.
    const float most = Framing::Pace * Host::Pilot::FrameSeconds;
    for (const float aspect : {1280.0f / 720, 1024.0f / 768, 1680.0f / 720}) {
        for (int step = 0; step <= 6250; ++step) {
            const float last = 6.25f + static_cast<float>(step) * 1e-3f;
            const float half = last + most / aspect;
            const Vector2 room = Framing::PaceRoom(most, aspect, half - last);
            ASSERT_GE(room.x, 0) << aspect << ", " << last;
            ASSERT_NEAR(room.x, 0, 1e-4f) << aspect << ", " << last;
            ASSERT_NEAR(room.y, most - most / aspect, 1e-4f) << aspect << ", " << last;
        }
    }
}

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
    // Sideways, the view rests where it stopped going after him: the slack short of the lead.
    EXPECT_NEAR(View().Center().x - rig.HeroPosition().x, 2 - 0.4f, 0.02f);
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
             Case{2, 4},     // the least drop that it looks over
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
    // A double jump off a ledge 9 high: more than the view holds, even grown to 1.6 times its height, along with the
    // footing.
    LevelRig rig(Over("          @", Ledge(14, 9, 4)), {});
    rig.RunSeconds(1);
    float tallest = 0;
    DoubleJumpOff(rig, [&](float seconds) {
        EXPECT_GE(View().Max().y, rig.HeroPosition().y + 3 - 0.01f) << seconds;
        // Growth as he rises: the view grows at once rather than lift more than half the footing out of view.
        if (rig.Hero()->Velocity().y > 0) {
            EXPECT_LE(View().y, 4 - 1 + 0.01f) << seconds;
        }
        tallest = std::max(tallest, View().height);
    });
    // It glides toward 20 high as he passes the top.
    EXPECT_GT(tallest, 19);
    EXPECT_LE(tallest, 20 + 1e-3f);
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

TEST_F(FramingTest, HeadroomKeepsTheViewStillUntilHisFeetComeWithinFourCellsOfItsTop) {
    // From flat ground, where the view shows 9.25 over his feet: a tapped jump, 3 high, stays under that; a double
    // jump, 6.1 high, takes them within 4 of the top, and the view rises only from there.
    for (const bool isDoubled : {false, true}) {
        LevelRig rig(Over("               @", Ground(4)), {});
        rig.RunSeconds(1);
        const float height = View().Center().y;
        const float top = View().Max().y;
        rig.Hold(Key::UpArrow, 0.05f);
        float highest = top;
        bool isWithin = false;
        for (int frame = 3; frame < 120 && !rig.Hero()->IsGrounded(); ++frame) {
            if (isDoubled && frame == 18) {
                rig.Hold(Key::UpArrow, 0.05f);
            }
            rig.RunFrames(1);
            isWithin = isWithin || rig.HeroPosition().y + 4 > top;
            if (!isWithin) {
                ASSERT_NEAR(View().Center().y, height, 0.01f) << isDoubled << ", " << frame;
            }
            highest = std::max(highest, View().Max().y);
        }
        EXPECT_EQ(highest > top + 0.1f, isDoubled) << highest - top;
    }
}

TEST_F(FramingTest, SteerReachLooksDownThreeCellsToEitherSideWhileHeRisesStraightUp) {
    // A tapped jump straight up on a ledge 1 high, whose step down the view does not look over as he stands: ground
    // found while he rises lowers the view by that cell until he lands.
    struct Case {
        /// Of the ledge, whose end lies so far to the right of his feet, less half a cell.
        int width;
        bool isFound;
    };
    for (const auto& [width, isFound] : {
             Case{13, true},  // 2.5 cells, within the reach
             Case{14, false}, // 3.5 cells, beyond it
         }) {
        LevelRig rig(Over("          @", Ledge(width, 1, 4)), {});
        rig.RunSeconds(1);
        const float bottom = View().y;
        rig.Hold(Key::UpArrow, 0.05f);
        float lowest = bottom;
        for (int frame = 3; frame < 120 && !rig.Hero()->IsGrounded(); ++frame) {
            rig.RunFrames(1);
            lowest = std::min(lowest, View().y);
        }
        EXPECT_EQ(bottom - lowest > 0.3f, isFound) << width << ": " << bottom - lowest;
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

/// A boss 38 cells to the right of the hero, more than the view holds at first or grown as for a fall, on a floor
/// 60 wide under a map 25 high: the view grows to hold both, he stays on his spot, and she walks.
struct BossScene {
    explicit BossScene(int distance = 38, int width = 60, int sky = 14, int left = 1)
        : rig(Rows(distance, width, sky, left), Legend) {
        rig.View().CharacterManager().EnableInvincible(30);
    }
    static std::vector<std::string> Rows(int distance, int width, int sky, int left) {
        std::vector<std::string> rows(sky, "");
        rows.insert(rows.end(),
                    {std::string(left, ' ') + "@" + std::string(distance, ' ') + "b", std::string(width, '#')});
        return rows;
    }
    static inline const std::map<char, TileType> Legend{{'b', Enemy_Monkey_83}};
    Enemy& Boss() const { return *rig.All<Enemy>().at(0); }

    LevelRig rig;
};

/// Whether the view shows the whole box, to within rounding.
bool Holds(const Rect& view, const Rect& box) {
    constexpr float Rounding = 1e-3f;
    return box.x >= view.x - Rounding && box.y >= view.y - Rounding && box.Max().x <= view.Max().x + Rounding &&
           box.Max().y <= view.Max().y + Rounding;
}

TEST_F(FramingTest, BossGrowsFromTheFirstSizeToHoldTheWholeOfALivingBossAlongWithTheHero) {
    BossScene scene;
    ASSERT_EQ(scene.rig.All<Enemy>().size(), 1u);
    // At the start of the level the view has its first size, and it has grown for a frame since at its pace.
    const float paced = 2 * 40 * Host::Pilot::FrameSeconds / (16.0f / 9);
    EXPECT_LE(View().height, 12.5f + paced + 1e-3f);
    float tallest = View().height;
    for (int frame = 0; frame < 180; ++frame) {
        const Rect before = View();
        scene.rig.RunFrames(1);
        // From the corner of the map, where growing moves the middle of the view as much as its far edges.
        const Rect view = View();
        ASSERT_LE(View().height - before.height, paced + 1e-3f) << frame;
        for (const float edge :
             {view.x - before.x, view.y - before.y, view.Max().x - before.Max().x, view.Max().y - before.Max().y}) {
            ASSERT_LE(std::abs(edge), 40 * Host::Pilot::FrameSeconds + 1e-3f) << frame;
        }
        ASSERT_TRUE(View().Contains(scene.rig.HeroPosition())) << frame;
        // A second to grow from the first size.
        if (frame >= 60) {
            ASSERT_TRUE(Holds(View(), scene.Boss().Bounds())) << frame;
        }
        tallest = std::max(tallest, View().height);
    }
    // Twice the first height, at the most.
    EXPECT_LE(tallest, 25 + 1e-3f);
}

TEST_F(FramingTest, BossMarginGrowsTheViewToKeepHerHalfACellInsideItsEdgeAlongWithTheHerosFeet) {
    // 30 cells apart, clear of the map's edges, under a sky tall enough for the view to grow to hold both.
    BossScene scene(30, 60, 24, 10);
    scene.rig.RunSeconds(2);
    for (int frame = 0; frame < 60; ++frame) {
        scene.rig.RunFrames(1);
        // She walks toward him at a cell a second, which the size's glide trails by a sixth of a cell.
        const float margin = View().Max().x - scene.Boss().Bounds().Max().x;
        ASSERT_GE(margin, 0.5f - 0.01f) << frame;
        ASSERT_LE(margin, 0.5f + 0.2f) << frame;
        ASSERT_NEAR(scene.rig.HeroPosition().x - View().x, 2.5f, 0.01f) << frame;
    }
}

TEST_F(FramingTest, BossLeanStopsWhereTheHerosFeetWouldComeCloserThanTwoAndAHalfCellsToTheSide) {
    // 60 cells apart, more than the view grown for her holds.
    BossScene scene(60, 90, 14, 10);
    scene.rig.RunSeconds(1.5f);
    EXPECT_NEAR(scene.rig.HeroPosition().x - View().x, 2.5f, 0.05f);
    EXPECT_NEAR(View().height, 25, 0.05f);
}

TEST_F(FramingTest, BossHoldsADyingBossInViewUntilTheLevelCompletes) {
    // He stands on a ledge 8 high, the boss on the floor 25 cells off. The first collapses where he stands; the others
    // fall through the floor and under the map, where the view holds as much of them as lies inside its bounds, as
    // long as any does, and grows no further for the rest.
    for (const TileType kind : {Enemy_Monkey_83, Enemy_Dinosaur_84, Enemy_Scorpion_91}) {
        std::vector<std::string> rows(14, "");
        rows.push_back("     @");
        rows.insert(rows.end(), 7, std::string(10, '#'));
        rows.push_back(std::string(10, '#') + std::string(20, ' ') + "b");
        rows.push_back(std::string(60, '#'));
        LevelRig rig(rows, {{'b', kind}});
        rig.View().CharacterManager().EnableInvincible(30);
        const Rect bounds = *rig.View().Camera().Bounds();
        rig.RunSeconds(1.5f);
        Enemy& boss = *rig.All<Enemy>().at(0);
        ASSERT_TRUE(Holds(View(), boss.Bounds())) << static_cast<int>(kind);
        boss.TakeDamage(static_cast<float>(boss.Health()), {}, false);
        ASSERT_TRUE(boss.IsDying()) << static_cast<int>(kind);
        int frames = 0;
        std::optional<float> heightAtTheBottom;
        for (; frames < 600 && rig.View().GetState() != LevelView::State::Completed; ++frames) {
            rig.RunFrames(1);
            if (!boss.IsAlive()) {
                continue;
            }
            const Rect box = boss.Bounds();
            if (box.Max().y > bounds.y) {
                const Rect inside = Rect::Between({box.x, std::max(box.y, bounds.y)}, box.Max());
                ASSERT_TRUE(Holds(View(), inside)) << static_cast<int>(kind) << ", " << frames;
            }
            // Growing would show only more sky: it glides on only a little toward the size that it wanted for him as
            // his box reached the bottom.
            if (box.y < bounds.y) {
                heightAtTheBottom = heightAtTheBottom.value_or(View().height);
                ASSERT_LE(View().height, *heightAtTheBottom + 0.25f) << static_cast<int>(kind) << ", " << frames;
            }
        }
        EXPECT_GT(frames, 60) << static_cast<int>(kind) << ": frames until the level completed";
    }
}

TEST_F(FramingTest, BossesBoxWinsOverTheFootingWhereTheViewCannotHoldBoth) {
    // She walks a pillar whose top is 18 high at the right of a map 30 wide, which lets the view grow to 16.9 high,
    // and he hops off a ledge 13 high at the left toward the floor at 4: her box and the footing of the floor do not
    // fit together, and the later rule wins.
    std::vector<std::string> rows(6, "");
    rows.push_back("                          b");
    for (int y = 17; y >= 0; --y) {
        std::string row(30, ' ');
        for (int x = 0; x < 30; ++x) {
            const bool isLedge = x < 14 && y < 13;
            const bool isPillar = x >= 24 && y < 18;
            row[x] = isLedge || isPillar || y < 4 ? '#' : ' ';
        }
        if (y == 13) {
            row[10] = '@';
        }
        rows.push_back(row);
    }
    LevelRig rig(rows, {{'b', Enemy_Monkey_83}});
    rig.View().CharacterManager().EnableInvincible(30);
    const Enemy& boss = *rig.All<Enemy>().at(0);
    rig.RunSeconds(1.5f);
    int withoutFooting = 0;
    HopOff(rig, [&](float seconds) {
        // Further down, her box would bring the bottom of the view closer to his feet than 4.5.
        if (rig.HeroPosition().y >= 12) {
            EXPECT_TRUE(Holds(View(), boss.Bounds())) << seconds;
            withoutFooting += View().y > 4 - 2 + 0.01f ? 1 : 0;
        }
    });
    EXPECT_GT(withoutFooting, 10) << "frames in the air without the footing";
}

TEST_F(FramingTest, CountersRoomKeepsTheHighestShelfUnderTheTopThirdAndAFifthOfTheViewUnderHerFeet) {
    // A shelf whose top is 7 over the floor, and the floor 3 over the bottom of the map: the view grows to 15 high.
    std::vector<std::string> rows(7, "");
    rows.push_back("              ######");
    rows.insert(rows.end(), 5, "");
    rows.push_back("          @            b");
    rows.insert(rows.end(), 3, std::string(40, '#'));
    LevelRig rig(rows, {{'b', Enemy_Monkey_83}});
    rig.View().CharacterManager().EnableInvincible(30);
    const Enemy& boss = *rig.All<Enemy>().at(0);
    rig.RunSeconds(1.5f);
    EXPECT_NEAR(View().height, 15, 0.05f);
    EXPECT_LE(10, View().Max().y - View().height / 3 + 0.05f);
    EXPECT_GE(boss.Bounds().y - View().y, View().height / 5 - 0.05f);
}

TEST_F(FramingTest, BannerKeepsWhatMattersNearHimOutFromUnderIt) {
    // A banner over the middle third of the view's top, as deep as a twelfth of it; coins where it would lie over
    // them, and over him, with the view as the lead has it, or a cell lower or higher.
    static constexpr Rect Banner{1.0f / 3, 11.0f / 12, 1.0f / 3, 1.0f / 12};
    for (const int row : {1, 2, 3}) {
        std::vector<std::string> rows(10, "");
        rows.at(row) = "                 c";
        rows.push_back("               @");
        const std::vector<std::string> ground = Ground(8);
        rows.insert(rows.end(), ground.begin(), ground.end());
        LevelRig rig(rows, {{'c', Coin_0}});
        rig.View().SetBanner([] { return std::optional(Banner); });
        rig.RunSeconds(1);
        const Rect view = View();
        const Rect banner{view.x + Banner.x * view.width, view.y + Banner.y * view.height, Banner.width * view.width,
                          Banner.height * view.height};
        const std::vector<Thing> things = ThingsThatMatter(rig.View().EntityManager());
        ASSERT_EQ(things.size(), 1u);
        const Rect coin = things.front().Box();
        EXPECT_FALSE(coin.Overlaps(banner)) << "the coin " << row << " rows under the top, and the view's top at "
                                            << view.Max().y << " by the coin's " << coin.Max().y;
        EXPECT_TRUE(view.Contains(rig.HeroPosition()));
    }
}

TEST_F(FramingTest, BoundsHoldEveryEdgeOfTheViewInsideTheMapWhileItGrowsAsFarAsTheyAllow) {
    // A double jump off a ledge 9 high, for which the view would grow to 20 high and 35.6 wide, on a map 30 wide.
    std::vector<std::string> narrow = Over("          @", Ledge(14, 9, 4));
    for (std::string& row : narrow) {
        row.resize(std::min<std::size_t>(row.size(), 30));
    }
    {
        LevelRig rig(narrow, {});
        const Rect bounds = *rig.View().Camera().Bounds();
        ASSERT_EQ(bounds.width, 30);
        rig.RunSeconds(1);
        float tallest = 0;
        DoubleJumpOff(rig, [&](float seconds) {
            EXPECT_TRUE(Holds(bounds, View())) << seconds;
            tallest = std::max(tallest, View().height);
        });
        EXPECT_NEAR(tallest, 30 / (16.0f / 9), 0.05f);
    }

    // A boss far off on a map that the bounds take as 12.5 high: the view holds what it can at its first size.
    BossScene scene(38, 60, 0);
    const Rect low = *scene.rig.View().Camera().Bounds();
    ASSERT_EQ(low.height, 12.5f);
    for (int frame = 0; frame < 120; ++frame) {
        scene.rig.RunFrames(1);
        ASSERT_TRUE(Holds(low, View())) << frame;
    }
}

} // namespace
} // namespace App
