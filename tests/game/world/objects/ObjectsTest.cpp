/*
 * Plays small levels, drawn as rows of text with the top row first, and checks how traps, blocks,
 * pickups and platforms act on the hero as time passes. Each test builds its own LevelRig from
 * such rows and a legend of letters, moves time on by holding keys or running frames, and then
 * reads hearts, stock, positions or hit counts. Time carries over from one call on a rig to the
 * next, so the order and the length of the calls are part of what is checked.
 */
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

// The bottom row of each level here. Its top lies at y = 1, which is where his feet end up when he
// falls off everything else.
const std::string Floor(40, '#');

struct ObjectsTest : testing::Test {
    Testing::LogWatch log;
};

TEST_F(ObjectsTest, EveryTrapHurtsOnceInEachStun) {
    // With a place at which it holds the hero for good, or keeps coming back to him.
    const std::array traps{std::pair{Trap_264, Vector2{10.5f, 4}}, std::pair{Trap_49, Vector2{11, 4.5f}},
                           std::pair{Trap_51, Vector2{10.5f, 2.3f}}, std::pair{Rotate_Trap_265, Vector2{10.5f, 3.8f}}};
    for (const auto& [kind, place] : traps) {
        LevelRig rig({"          t", "", "", " @", Floor}, {{'t', kind}});
        rig.Stock().SetStackableBooster(Heart, 9);
        // Time goes on from call to call: 9 hearts fall to 8 within 3 s, must not reach 7 in the
        // next 1.9 s, and must reach it in the 2 s after that.
        const auto isDownTo = [&](int hearts, float seconds) {
            return rig.RunUntil(
                [&] {
                    // Put back at each poll with no speed, since a fall or a knock would otherwise
                    // carry him away from the trap and the second hit might never come.
                    rig.Place(place);
                    rig.Hero()->SetVelocity({});
                    return rig.Count(Heart) <= hearts;
                },
                seconds);
        };
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_TRUE(isDownTo(8, 3));
        EXPECT_FALSE(isDownTo(7, 1.9f));
        EXPECT_TRUE(isDownTo(7, 2));
    }
}

TEST_F(ObjectsTest, AFireBallRestsBelowTheMapAndLeapsAtTheHeroAgainAndAgain) {
    for (const TileType kind : {Fireball_273, IceBall_294}) {
        LevelRig rig({"     @", "     #", "", "     f", Floor}, {{'f', kind}});
        // No hit has landed at 2.5 s, the first has by 3.5 s, and the later ones must finish him,
        // after which Hero() gives null.
        rig.RunSeconds(2.5f);
        EXPECT_EQ(rig.Count(Heart), 2);
        rig.RunSeconds(1);
        EXPECT_EQ(rig.Count(Heart), 1);
        EXPECT_TRUE(rig.RunUntil([&rig] { return !rig.Hero(); }, 5));
    }
}

TEST_F(ObjectsTest, ABumpKnocksOffOnlyWhoeverStandsOnTheBlock) {
    for (const TileType kind : {Broken_Block_354, Mystery_Block_124}) {
        LevelRig rig({"      e  e", "    ##b####", "", "      @", Floor}, {{'b', kind}, {'e', Enemy_Snail_68}});
        rig.RunSeconds(0.1f);
        rig.Hold(Key::UpArrow, 0.15f);
        for (const Enemy* enemy : rig.All<Enemy>()) {
            // The snails start at about x = 6.5, on the bumped block, and 9.5, on its neighbours,
            // so x < 8 tells them apart and one comparison checks both outcomes.
            EXPECT_EQ(enemy->IsDying(), enemy->GetNode().Position().x < 8);
        }
    }
}

TEST_F(ObjectsTest, ABlockThrowsOneCoinABumpAndItsCoinsCanBePickedUpInTheirNextUse) {
    LevelRig rig({" b", "", "", " @   c", Floor}, {{'b', Mystery_Block_124}, {'c', Coin_0}});
    int coins = 0;
    Vantrel::ObserverHandle watch;
    watch.AddObserver(rig.View(), {.CoinCollected = [&coins] { ++coins; }});
    // What the block holds can change with a reset, so the level is reset until it holds coins.
    // The block is looked up anew each time rather than kept across resets.
    while (rig.All<MysteryBlock>().at(0)->MysteryType() != MysteryBlock::BlockMysteryType::Coin) {
        rig.View().ResetLevel();
    }
    // With this one in the pool, the block throws the very object that lies in the level after the reset.
    rig.All<Coin>().at(0)->Kill();
    // TimeHit counts the hits that are left and falls with each bump. Six bumps must use up all of
    // them for the count of coins to match, and bumps on a spent block must add none.
    const int held = rig.All<MysteryBlock>()[0]->TimeHit();
    for (int bump = 0; bump < 6; ++bump) {
        rig.Hold(Key::UpArrow, 0.05f);
        rig.RunSeconds(1);
    }
    EXPECT_EQ(coins, held);

    rig.View().ResetLevel();
    rig.Hold(Key::RightArrow, 1);
    // The counter belongs to the test and outlives the reset: with 3 hits held it reads 3 after
    // the bumps, and 4 once he has run over the coin on the floor.
    EXPECT_EQ(coins, held + 1);
}

TEST_F(ObjectsTest, AJumpAgainBumpsTheBlockOnceHisHeadHasLeftIt) {
    // A frame after the bump his head is still under the block; from the second on, the block's rise has
    // taken it off his head, and he meets it anew.
    for (const auto [frames, bumps] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 2}}) {
        LevelRig rig({" b", "", "", " @", Floor}, {{'b', Mystery_Block_124}});
        const auto hits = [&rig] { return rig.All<MysteryBlock>().at(0)->TimeHit(); };
        // Two of the cases take two hits, so a block that starts with fewer could not show the
        // second.
        while (hits() < 2) {
            rig.View().ResetLevel();
        }
        const int held = hits();
        rig.Hold(Key::UpArrow, 0.05f);
        // Stops at the first poll that sees the hit, so that the frames run next are counted from
        // the bump and not from the key press.
        ASSERT_TRUE(rig.RunUntil([&] { return hits() < held; }, 1));
        rig.RunFrames(frames);
        rig.Hold(Key::UpArrow, 0.05f);
        rig.RunSeconds(1);
        // With 3 hits held, a jump after 1 frame leaves 2, and one after 2 frames leaves 1.
        EXPECT_EQ(hits(), held - bumps) << frames;
    }
}

TEST_F(ObjectsTest, PickupsGoIntoTheStockAsHeRunsOverARowOfBlocks) {
    LevelRig rig({" @  a h s t t", std::string(30, 'b'), Floor}, {{'a', Booster_Fish_Bone_8},
                                                                  {'h', Booster_Heart_80},
                                                                  {'s', Booster_Shield_81},
                                                                  {'t', Booster_Star_82},
                                                                  {'b', Broken_Block_353}});
    rig.Hold(Key::RightArrow, 4);
    // He starts at x = 1.5, and any seam between the blocks that caught him would leave him short
    // of four seconds' run.
    EXPECT_NEAR(rig.HeroPosition().x, 1.5f + 4 * Character::MoveSpeed, 0.2f);
    EXPECT_EQ(rig.Stock().GetBulletsByGun(Default).count, 11);
    EXPECT_EQ(rig.Count(Heart), 3);
    EXPECT_EQ(rig.Count(Shield), 2);
    EXPECT_EQ(rig.Count(Star), 2);
}

TEST_F(ObjectsTest, APlatformsSweepHoldsItsDeckWhereverItGoesAndNoFurtherThanItsWay) {
    // A second and a half goes by before the vertical one turns at the top, and before the other has gone its way.
    constexpr float Soon = 1.5f;
    // Leeway on each side, which also covers that the deck is read a frame later than `time` says.
    constexpr float Step = 0.1f;
    const auto holds = [](const Rect& sweep, const Rect& deck) {
        return deck.x >= sweep.x - Step && deck.y >= sweep.y - Step && deck.Max().x <= sweep.Max().x + Step &&
               deck.Max().y <= sweep.Max().y + Step;
    };
    for (const TileType kind : {Horizontal_Platform_161, Vertical_Platform_151}) {
        LevelRig rig({"          p", "", "", "", "", "", "", " @", Floor}, {{'p', kind}});
        const MovablePlatform& platform = *rig.All<MovablePlatform>().at(0);
        const auto deck = [&platform] { return platform.GetNode().Get<Host::Collider>().Bounds(); };
        // Both sweeps are taken before the platform moves, so they are forecasts that the run
        // below is held against.
        const Rect soon = platform.Sweep(Soon);
        const Rect ever = platform.Sweep(60);
        Rect visited = deck();
        for (float time = 0; time < 12; time += 1.0f / 60) {
            rig.RunFrames(1);
            if (time < Soon) {
                EXPECT_TRUE(holds(soon, deck())) << static_cast<int>(kind) << " at " << time;
            }
            visited =
                Rect::Between({std::min(visited.x, deck().x), std::min(visited.y, deck().y)},
                              {std::max(visited.Max().x, deck().Max().x), std::max(visited.Max().y, deck().Max().y)});
        }
        // Each must hold the other, so the long sweep may neither miss a place that the deck
        // reached nor claim one that it did not reach in 12 s.
        EXPECT_TRUE(holds(ever, visited) && holds(visited, ever)) << static_cast<int>(kind);
    }
}

TEST_F(ObjectsTest, ARiderPassesFromOnePlatformToTheNextAndThenToTheLevel) {
    LevelRig rig({"      @", "      p  p", "", Floor}, {{'p', Horizontal_Platform_161}});
    // Whatever carries him is the parent of his node: a platform while he rides it, and the
    // level's own node otherwise.
    const auto carrier = [&rig] { return rig.Hero()->GetNode().Parent(); };
    rig.RunSeconds(0.5f);
    const Node* first = carrier();
    EXPECT_NE(first->Find<MovablePlatform>(), nullptr);
    rig.Hold(Key::RightArrow, 0.5f);
    EXPECT_NE(carrier(), first);
    EXPECT_NE(carrier()->Find<MovablePlatform>(), nullptr);
    rig.Hold(Key::RightArrow, 0.6f);
    EXPECT_EQ(carrier(), &rig.View().GetNode());
}

TEST_F(ObjectsTest, ARotatingPlatformIsGroundUntilItTipsHimOff) {
    for (const TileType kind : {Rotate_Platform_282, Rotate_Platform_283}) {
        LevelRig rig({"       @", "      p", "", "", "", Floor}, {{'p', kind}});
        rig.RunSeconds(1);
        EXPECT_TRUE(rig.Hero()->IsGrounded());
        // The floor's top is at y = 1, so being grounded above 4.5 can only mean the platform.
        EXPECT_GT(rig.HeroPosition().y, 4.5f);
        EXPECT_TRUE(rig.RunUntil([&rig] { return rig.HeroPosition().y < 1.1f; }));
    }
}

TEST_F(ObjectsTest, WhatWasBoughtIsSpentOnlyAfterTheLevelsOwnStock) {
    LevelRig rig({" @", Floor}, {});
    const Inject<IShopBoosterManager> shop;
    shop->BuyBooster(Heart, 1);
    shop->BuyBooster(Shield, 2);
    shop->SetBulletsByGun(Default, 5);

    rig.Hold(Key::Space, 5.9f);
    // The level's own bullets must be gone before any bought one is: 5 bought and 3 left means
    // that the last 2 shots came from the shop.
    EXPECT_EQ(rig.Stock().GetBulletsByGun(Default).count, 0);
    EXPECT_EQ(shop->GetBulletsByGun(Default).count, 3);

    // The first press uses the level's own shield and leaves 2 bought, the second takes a bought
    // one. Hearts still read 2 afterwards, so each shield held against a hit 9.5 s on.
    for (const int bought : {2, 1}) {
        rig.Hold(Key::S, 0.1f);
        EXPECT_EQ(shop->CountBooster(Shield), bought);
        rig.RunSeconds(9.5f);
        rig.Hero()->TakeDamage(1);
    }
    EXPECT_EQ(rig.Count(Heart), 2);

    // Two hits use up the level's 2 hearts while the bought one stays, and the third takes that
    // one and fails the level. The 2.1 s before each hit let the last shield or stun pass, during
    // which a hit would cost nothing.
    for (const int bought : {1, 1, 0}) {
        rig.RunSeconds(2.1f);
        ASSERT_NE(rig.Hero(), nullptr);
        rig.Hero()->TakeDamage(1);
        EXPECT_EQ(shop->CountBooster(Heart), bought);
    }
    EXPECT_EQ(rig.View().GetState(), LevelView::State::Failed);
}

} // namespace
} // namespace App
