/*
 * Plays small levels drawn as rows of text and checks what becomes of the hero, the blocks, the
 * enemies and the camera. A test builds a LevelRig from its rows and a map from letters to tiles,
 * places the hero or holds keys, and lets game time run. It then reads hearts, positions, object
 * lists or the level's state. The hero starts with two hearts, and the heart checks count from
 * there.
 */
#include "game/world/enemies/ZombieBullet.h"
#include "game/world/hero/Bullets.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Pickups.h"
#include "game/world/objects/Platforms.h"
#include "levels/LevelRig.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace App {
namespace {

using enum BoosterType;
using enum TileType;
using Host::Key;
using Testing::LevelRig;

// Rows are given from the top down, so as the last row this is row y = 0 with its surface at y =
// 1, and whatever is drawn just above it stands in row 1.
const std::string Floor(40, '#');

struct WorldTest : testing::Test {
    // The key is down for 0.05 seconds, a single press; `thenSeconds` has to cover as much of the
    // flight as the test needs.
    static void Jump(LevelRig& rig, float thenSeconds) {
        rig.Hold(Key::UpArrow, 0.05f);
        rig.RunSeconds(thenSeconds);
    }

    /// The rows over a ledge, then the ledge, `height` high and `width` wide, and `floors` rows of floor under it.
    static std::vector<std::string> OverALedge(std::vector<std::string> over, int width, int height, int floors = 1) {
        // With a height of 8 and one floor row, the ledge fills rows 1 to 8 and its top is at y =
        // 9. With 5 and three floor rows, the top is at y = 8.
        over.insert(over.end(), height, std::string(width, '#'));
        over.insert(over.end(), floors, Floor);
        return over;
    }

    /// From the left end of a ledge 14 wide, to a cell short of its brink, and a second to let the view settle.
    static void WalkToTheBrink(LevelRig& rig) {
        rig.RunSeconds(0.5f);
        rig.SetKey(Key::RightArrow, true);
        // The limit of 300 frames ends the walk even if something stops him short of x = 13. Going
        // frame by frame lets the key go up well before the brink at x = 14.
        for (int frame = 0; frame < 300 && rig.HeroPosition().x < 13; ++frame) {
            rig.RunFrames(1);
        }
        rig.SetKey(Key::RightArrow, false);
        rig.RunSeconds(1);
    }

    Testing::LogWatch log;
};

TEST_F(WorldTest, ALandingOnAHeadIsAStompFromAnyHeight) {
    for (const TileType kind : {Enemy_Frog_64, Enemy_Snail_68, Enemy_Ostrich_70}) {
        // Seventeen heights, from 3.2 to 30.4, so that he meets the head at different speeds.
        for (float height = 3.2f; height < 32; height += 1.7f) {
            LevelRig rig({" @        e", Floor}, {{'e', kind}});
            const Enemy& enemy = *rig.All<Enemy>().at(0);
            rig.Place({0, height});
            ASSERT_TRUE(rig.RunUntil(
                [&] {
                    // The enemy may walk on while he falls, so his x is moved along with it, while
                    // y is left as the fall has it.
                    rig.Place({enemy.GetNode().Position().x + 0.2f, rig.HeroPosition().y});
                    return enemy.IsDying();
                },
                2))
                << height;
            rig.RunSeconds(0.2f);
            EXPECT_EQ(rig.Count(Heart), 2) << height;
        }
    }
}

TEST_F(WorldTest, WalkingIntoEnemiesCostsAHeartEachAndThenTheLevel) {
    LevelRig rig({" @   ee                      e", Floor}, {{'e', Enemy_Snail_68}});
    rig.Hold(Key::RightArrow, 1.5f);
    // The two snails side by side take one heart of his two between them.
    EXPECT_EQ(rig.Count(Heart), 1);
    rig.Hold(Key::RightArrow, 3);
    EXPECT_EQ(rig.View().GetState(), LevelView::State::Failed);
    // Once the level is lost Hero() is null, so nothing may be called through it until a revive.
    EXPECT_EQ(rig.Hero(), nullptr);
}

TEST_F(WorldTest, FeetThatMeetAHeadOnTheWayUpDoNotStompItOnTheWayDown) {
    LevelRig rig({" @     e", Floor}, {{'e', Enemy_Snail_68}});
    const Enemy& enemy = *rig.All<Enemy>().at(0);
    // His feet are over the snail's head, and under its top.
    rig.Place({enemy.GetNode().Position().x, 1.9f});
    // He starts on the way up, and the steps below change his x alone, so he turns and falls by
    // himself. Meeting the snail then costs him a heart and leaves it alive.
    rig.Hero()->SetVelocity({0, 3});
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            rig.Place({enemy.GetNode().Position().x, rig.HeroPosition().y});
            return rig.Hero()->IsGrounded();
        },
        1));
    EXPECT_FALSE(enemy.IsDying());
    EXPECT_EQ(rig.Count(Heart), 1);
}

/// Whether the block in that cell has broken or given what it held.
bool IsMet(const LevelRig& rig, int x, int y) {
    // A mystery block is found as an object, by the cell that its position falls in, and counts as
    // met once TimeHit() is 0.
    for (const MysteryBlock* block : rig.All<MysteryBlock>()) {
        if (const Vector3 at = block->GetNode().Position();
            std::floor(at.x) == static_cast<float>(x) && std::floor(at.y) == static_cast<float>(y)) {
            return block->TimeHit() == 0;
        }
    }
    // With no mystery block there, a breakable one is met when its tile is gone. A cell that was
    // empty from the start would read as met too, so x and y must name a block's cell.
    return !rig.View().MapManager().GetTile(x, y);
}

TEST_F(WorldTest, ABreakableBlockBreaksFromBelowAndFromTheSideAndAMysteryBlockOnlyFromBelow) {
    struct Approach {
        std::string_view name;
        std::function<void(LevelRig&)> play;
        /// The block's cell.
        int x, y;
        // What to expect of a breakable block and of a mystery block, in that order.
        bool breaks, bumps;
    };
    const std::vector<Approach> approaches{
        {"jumping under it",
         [](LevelRig& rig) {
             rig.Place({5.5f, 1});
             Jump(rig, 1.5f);
         },
         5, 4, true, true},
        {"jumping beside it",
         [](LevelRig& rig) {
             // The block spans x from 5 to 6. At 4.63 he rises along its side, where 5.5 would put
             // him under its middle.
             rig.Place({4.63f, 1});
             Jump(rig, 1.5f);
         },
         5, 4, true, false},
        {"walking into it", [](LevelRig& rig) { rig.Hold(Key::RightArrow, 2); }, 9, 1, true, false},
        {"landing on it and jumping off it",
         [](LevelRig& rig) {
             // The block's top is at y = 5, so from 7 he comes down on it.
             rig.Place({5.5f, 7});
             rig.RunSeconds(1);
             Jump(rig, 1.5f);
         },
         5, 4, false, false},
    };
    for (const Approach& approach : approaches) {
        for (const TileType kind : {Broken_Block_353, Mystery_Block_123}) {
            // Each pairing gets a fresh level, since an approach may use up its block. The blocks
            // are in cells (5, 4) and (9, 1), the ones that the approaches name.
            LevelRig rig({"     b", "", "", " @       b", Floor}, {{'b', kind}});
            approach.play(rig);
            const bool isBroken = kind == Broken_Block_353;
            EXPECT_EQ(IsMet(rig, approach.x, approach.y), isBroken ? approach.breaks : approach.bumps)
                << approach.name << (isBroken ? ", breakable" : ", mystery");
            EXPECT_EQ(rig.All<DropBooster>().size(), !isBroken && approach.bumps ? 1 : 0) << approach.name;
        }
    }
}

TEST_F(WorldTest, AWallNeitherHoldsHimNorGivesHisJumpsBack) {
    // The wall is column 3 and reaches up to y = 14, far above where his jumps may take him.
    std::vector<std::string> rows(12, "   #");
    rows.insert(rows.end(), {"  @#", Floor});
    LevelRig rig(rows, {});
    rig.SetKey(Key::RightArrow, true);
    rig.RunSeconds(0.3f);
    // Right stays held, so he pushes against the wall throughout. If touching it gave the jump
    // back, three presses 0.4 seconds apart would carry him up past y = 5.
    for (int press = 0; press < 3; ++press) {
        Jump(rig, 0.35f);
    }
    EXPECT_LT(rig.HeroPosition().y, 5);
    rig.RunSeconds(0.5f);
    EXPECT_TRUE(rig.Hero()->IsGrounded());
}

TEST_F(WorldTest, HeRidesPlatformsAndBelongsToTheLevelOnceOff) {
    for (const TileType kind : {Horizontal_Platform_161, Vertical_Platform_151}) {
        LevelRig rig({"      @", "      p", "", "", Floor}, {{'p', kind}});
        const MovablePlatform& platform = *rig.All<MovablePlatform>().at(0);
        rig.RunSeconds(0.5f);
        // His place relative to the platform. The wait below is expected to run out: for 8 seconds
        // this offset may not drift by more than 0.02 of a cell.
        const Vector2 seat = rig.HeroPosition() - platform.Position();
        EXPECT_FALSE(
            rig.RunUntil([&] { return (rig.HeroPosition() - platform.Position() - seat).Length() > 0.02f; }, 8));
        EXPECT_TRUE(rig.Hero()->IsGrounded());
        rig.Hold(Key::RightArrow, 0.6f);
        // A hero still parented to the platform would go on moving with it after stepping off.
        EXPECT_EQ(rig.Hero()->GetNode().Parent(), &rig.View().GetNode());
    }
}

TEST_F(WorldTest, EveryGunKillsAndBulletsBurstOnWalls) {
    for (const BoosterType gun : AllGuns) {
        LevelRig rig({" @     e  #", Floor}, {{'e', Enemy_Snail_68}});
        rig.Stock().SetStackableBooster(gun, 10);
        rig.Stock().ApplyBooster(gun);
        rig.Hold(Key::Space, 0.05f);
        rig.RunSeconds(0.6f);
        EXPECT_TRUE(rig.All<Enemy>().at(0)->IsDying());
        EXPECT_EQ(rig.Stock().GetBulletsByGun(gun).count, 9);
        // The first shot met the snail in column 7; this one flies on to the wall in column 10.
        rig.Hold(Key::Space, 0.05f);
        rig.RunSeconds(1);
        // This holds for an empty list as well, when the burst bullets have already been removed.
        EXPECT_TRUE(std::ranges::all_of(rig.All<Bullet>(), &Bullet::IsDying));
    }
}

TEST_F(WorldTest, AttacksReachAHeroWhomTheBodyDoesNot) {
    for (const TileType kind : {Enemy_Big_69, Enemy_GreenTree_86, Enemy_Ostrich_70, Enemy_Robot_65, Enemy_Penguin_85}) {
        LevelRig rig({" @                   e", Floor}, {{'e', kind}});
        const Enemy& enemy = *rig.All<Enemy>().at(0);
        ASSERT_TRUE(rig.RunUntil([&enemy] { return enemy.State() == EnemyState::THROW_WEAPON; }));
        // Placed 1.3 cells to its left as the attack begins, he is still unhurt after 0.3 seconds
        // and has lost a heart after one.
        rig.Place(enemy.GetNode().Position().Xy() - Vector2{1.3f, 0});
        rig.RunSeconds(0.3f);
        EXPECT_EQ(rig.Count(Heart), 2);
        rig.RunSeconds(0.7f);
        EXPECT_EQ(rig.Count(Heart), 1) << static_cast<int>(kind);
    }
}

TEST_F(WorldTest, AFlyTrapHurtsOnlyWhileOutAndStaysDeadOnceKilled) {
    LevelRig rig({"      v", "     ww", " @   ww", Floor}, {{'v', Enemy_Venus_FLy_Trap_63}, {'w', Well_280}});
    Enemy& trap = *rig.All<Enemy>().at(0);
    ASSERT_TRUE(rig.RunUntil([&trap] { return trap.State() == EnemyState::DOWN; }));
    // He is put in the trap's own cell, on top of the well, while it is down. There he is unhurt
    // for 2.4 seconds and hit by 3.9.
    rig.Place({6, 3});
    rig.RunSeconds(2.4f);
    EXPECT_EQ(rig.Count(Heart), 2);
    rig.RunSeconds(1.5f);
    EXPECT_EQ(rig.Count(Heart), 1);

    ASSERT_TRUE(rig.RunUntil([&trap] { return trap.State() == EnemyState::DOWN; }));
    rig.RunSeconds(1.5f);
    trap.TakeDamage(1, {}, false);
    rig.RunSeconds(1.5f);
    EXPECT_EQ(trap.State(), EnemyState::DOWN);
}

TEST_F(WorldTest, OnlyARespawningBoneComesBackAndItDoesEveryTime) {
    LevelRig rig({" @  r", Floor}, {{'r', Booster_Fish_Bone_Respawn_9}});
    rig.Place({4.3f, 1});
    rig.RunFrames(2);
    // A plain heart in the same cell, for comparison: it is picked up once, 2 + 1 = 3, and does
    // not come back within the 16 seconds.
    rig.View().MapManager().AddDropBooster(4, 1, Heart, 0);
    rig.RunSeconds(16);
    EXPECT_EQ(rig.Count(Default), 10 + 4);
    EXPECT_EQ(rig.Count(Heart), 3);
}

TEST_F(WorldTest, AKillWithoutPointsLeavesNoEffectBehind) {
    LevelRig rig({" @        e", Floor}, {{'e', Enemy_Jelly_110}});
    // No frame runs between the hit and the check, so an effect made by TakeDamage itself would
    // still be found.
    rig.All<Enemy>().at(0)->TakeDamage(1, {}, true);
    EXPECT_TRUE(rig.All<KillEffect>().empty());
}

TEST_F(WorldTest, TheViewLooksDownBesideAJumpStraightUpToTheGroundThatHeSteersOntoAfterwards) {
    // He stands a cell and a half from the brink of a ledge 8 over the ground, jumps straight up, and only then
    // steers off it.
    std::vector<std::string> sky(7, "");
    sky.push_back("    @");
    LevelRig rig(OverALedge(sky, 6, 8), {});
    rig.RunSeconds(0.5f);
    rig.SetKey(Key::UpArrow, true);
    rig.RunFrames(2);
    ASSERT_FALSE(rig.Hero()->IsGrounded());
    for (int frame = 0; frame < 120 && !rig.Hero()->IsGrounded(); ++frame) {
        // From the top of the jump on, the top half of the ground beyond the brink.
        if (rig.Hero()->Velocity().y <= 0) {
            rig.SetKey(Key::UpArrow, false);
            rig.SetKey(Key::RightArrow, true);
            // The first check comes before any frame has run with the right key down, so the view
            // must already look down by then. It is repeated on each frame until he lands. The
            // ledge ends at x = 6, and the point is in the first cell beyond it.
            EXPECT_TRUE(Host::Camera::Main()->View().Contains({6.5f, 0.5f})) << frame;
        }
        rig.RunFrames(1);
    }
    rig.SetKey(Key::RightArrow, false);
    // He has landed on the ground, whose surface is at y = 1, and not back on the ledge at y = 9.
    EXPECT_LT(rig.HeroPosition().y, 1.1f);
}

TEST_F(WorldTest, TheViewLooksOverTheBrinkAheadToTheGroundBelowBeforeHeGoesOverIt) {
    // He walks to the brink of a ledge 8 over the ground and stops there.
    std::vector<std::string> sky(7, "");
    sky.push_back(" @");
    LevelRig rig(OverALedge(sky, 14, 8), {});
    WalkToTheBrink(rig);
    ASSERT_TRUE(rig.Hero()->IsGrounded());
    EXPECT_TRUE(Host::Camera::Main()->View().Contains({15.5f, 0.5f}));
}

TEST_F(WorldTest, AtTheBrinkTheViewKeepsALedgeAJumpOverHimAsWellAsTheGroundBelow) {
    // He walks to the brink of a ledge 5 over thick ground, under a ledge 5 over him.
    std::vector<std::string> sky(3, "");
    sky.push_back("        ######");
    sky.insert(sky.end(), 3, "");
    sky.push_back(" @");
    LevelRig rig(OverALedge(sky, 14, 5, 3), {});
    WalkToTheBrink(rig);
    ASSERT_TRUE(rig.Hero()->IsGrounded());
    // The top halves of the ground beyond the brink and of the ledge over him.
    EXPECT_TRUE(Host::Camera::Main()->View().Contains({15.5f, 2.5f}));
    // To hold both points, from y = 2.5 to 12.9, the view has to be at least 10.4 cells high.
    EXPECT_TRUE(Host::Camera::Main()->View().Contains({10.5f, 12.9f}));
}

TEST_F(WorldTest, AReviveAfterAFallStandsHimOnTheLastGroundInView) {
    LevelRig rig({" @", Floor + std::string(30, ' ') + Floor}, {});
    rig.Hold(Key::RightArrow, 8);
    ASSERT_EQ(rig.View().GetState(), LevelView::State::Failed);
    rig.View().Revive(FailReason::Fall);
    rig.RunSeconds(1);
    // The middle of column 39, the last cell before the gap of 30.
    EXPECT_NEAR(rig.HeroPosition().x, 39.5f, 0.01f);
    EXPECT_TRUE(rig.Hero()->IsInvincible());
    EXPECT_EQ(rig.Count(Heart), 1);
    rig.Hold(Key::LeftArrow, 4);
    EXPECT_TRUE(Host::Camera::Main()->View().Contains(rig.HeroPosition()));
}

TEST_F(WorldTest, TimeRunsOutOnlyWhilePlayingAndTheFinishLineUnlocksTheNextLevel) {
    LevelRig rig({" @", Floor}, {});
    rig.View().SetPaused(true);
    rig.RunSeconds(5);
    rig.View().SetPaused(false);
    // Were the 5 paused seconds counted, the 60 that he has would run out during this wait.
    rig.RunSeconds(59.5f);
    EXPECT_EQ(rig.View().GetState(), LevelView::State::Playing);
    rig.RunSeconds(1);
    ASSERT_EQ(rig.View().GetState(), LevelView::State::Failed);
    rig.View().Revive(FailReason::Timeout);
    EXPECT_NEAR(rig.View().RemainingTime(), 60, 0.1f);
    EXPECT_EQ(rig.Count(Heart), 3);
    rig.Hold(Key::RightArrow, 6);
    EXPECT_EQ(rig.View().GetState(), LevelView::State::Completed);
    EXPECT_EQ(Inject<ILevelService>()->CurrentLevel(), 1);
}

} // namespace
} // namespace App
