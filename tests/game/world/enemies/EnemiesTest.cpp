/*
 * Sets enemies against the hero in small levels and checks how they walk, attack, hurt and die.
 * Duel does the groundwork: it builds a level with one enemy, records the points and boss health
 * that the enemy manager reports, and waits for the enemy to reach a state. Tests of ordinary
 * enemies build a Duel or a LevelRig of their own, while the boss tests run once per Boss with a
 * Duel in the fixture. Several tests check timing from both sides: they run to just before an
 * event, see that it has not come, and then run past it.
 */
#include "game/world/enemies/ZombieBullet.h"
#include "levels/LevelRig.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace App {
namespace {

using enum BoosterType;
using enum EnemyState;
using enum TileType;
using Host::Key;
using testing::Contains;
using testing::ElementsAre;
using Testing::LevelRig;

const std::string Floor(60, '#');

/// One enemy, which sets off to the left, and the hero far behind it with bullets to spare.
struct Duel : LevelRig {
    // The enemy starts in column 40 and the hero in column 51. The observer's lambdas hold `this`,
    // so a Duel has to stay where it was built.
    explicit Duel(TileType kind) : LevelRig({std::string(40, ' ') + "e          @", Floor}, {{'e', kind}}) {
        watch.AddObserver(View().EnemyManager(),
                          {.EnemyDie = [this](int point) { points.push_back(point); },
                           .OnBossHealthChanged = [this](int health) { healths.push_back(health); }});
        // The base class has built the level before the observer is added. Starting the level
        // again lets the observer hear the boss's full health, which the boss tests expect as the
        // first entry.
        View().ResetLevel();
        Stock().SetStackableBooster(Default, 500);
    }

    // Looked up anew on each call, since a reset may put another object in its place. The enemy
    // must still be listed, so this is not for use once it has died and gone.
    Enemy& Foe() const { return *All<Enemy>().at(0); }
    Vector2 FoePosition() const { return Foe().GetNode().Position().Xy(); }

    [[nodiscard]] bool RunUntilIn(EnemyState state) {
        return RunUntil([&] { return Foe().State() == state; }, 15);
    }

    /// Drops the hero onto the enemy, until either is hurt.
    [[nodiscard]] bool DropFrom(float height) {
        // True says only that one of the two was hurt, so the caller has to check which. The hero
        // needs two hearts beforehand: with one, the wait would be over at once.
        const int health = Foe().Health();
        Place({1, height});
        return RunUntil([&] {
            Place({FoePosition().x + 0.2f, HeroPosition().y});
            return Foe().Health() < health || Count(Heart) < 2;
        });
    }

    std::vector<int> points;
    std::vector<int> healths;
    // Declared after the vectors and so destroyed before them, while what the lambdas write to
    // still exists.
    Vantrel::ObserverHandle watch;
};

struct Walker {
    TileType tile;
    // The amount that EnemyDie reports. A kill worth 0 is reported too, and adds an entry to the
    // duel's points.
    int point;
    bool canBeStomped = true;
};

constexpr std::array Walkers{
    Walker{Enemy_Frog_64, 50},        Walker{Enemy_Big_69, 250},       Walker{Enemy_Porcupine_62, 200, false},
    Walker{Enemy_Robot_65, 400},      Walker{Enemy_Snail_68, 50},      Walker{Enemy_Snake_67, 350},
    Walker{Enemy_Mushroom_88, 100},   Walker{Enemy_Turtle_89, 150},    Walker{Enemy_LilyFlower_87, 450},
    Walker{Enemy_Penguin_85, 500},    Walker{Enemy_GreenTree_86, 550}, Walker{Enemy_Ostrich_70, 600},
    Walker{Enemy_Reindeer_90, 650},   Walker{Enemy_Jelly_110, 0},      Walker{Enemy_JellyYellow_109, 0},
    Walker{Enemy_Fire_108, 0, false}, Walker{Enemy_Snow_106, 0},       Walker{Enemy_FireBlue_107, 0, false},
};

struct EnemiesTest : testing::Test {
    Testing::LogWatch log;
};

TEST_F(EnemiesTest, EveryWalkerHurtsByTouchAndDiesOfAShot) {
    for (const Walker& walker : Walkers) {
        SCOPED_TRACE(static_cast<int>(walker.tile));
        Duel duel(walker.tile);
        // The enemy walks left and runs into him by itself.
        duel.Place(duel.FoePosition() - Vector2{1.5f, 0});
        duel.RunSeconds(1.5f);
        EXPECT_EQ(duel.Count(Heart), 1);

        // Five cells in front of it he has room to shoot it before it reaches him again, so the
        // second heart must last to the end.
        duel.Place(duel.FoePosition() - Vector2{5, 0});
        duel.Hold(Key::Space, 0.05f);
        duel.RunSeconds(0.5f);
        EXPECT_THAT(duel.points, ElementsAre(walker.point));
        duel.RunSeconds(Enemy::DyingTime);
        EXPECT_TRUE(duel.All<Enemy>().empty());
        EXPECT_EQ(duel.Count(Heart), 1);
    }
}

TEST_F(EnemiesTest, ALandingKillsEveryWalkerButThoseThatPrickOrBurn) {
    for (const Walker& walker : Walkers) {
        SCOPED_TRACE(static_cast<int>(walker.tile));
        Duel duel(walker.tile);
        ASSERT_TRUE(duel.DropFrom(7));
        duel.RunSeconds(1);
        // The entries are counted rather than their values, because some of these kills are worth
        // 0 points.
        EXPECT_EQ(duel.points.size(), walker.canBeStomped ? 1 : 0);
        EXPECT_EQ(duel.Count(Heart), walker.canBeStomped ? 2 : 1);
    }
}

TEST_F(EnemiesTest, AWalkerTurnsAtAWallOrABlockAndAtALedge) {
    for (const TileType obstacle : {Wall_3, Broken_Block_353, Mystery_Block_124}) {
        LevelRig rig({"      o   e", " @    #######", Floor}, {{'o', obstacle}, {'e', Enemy_Ostrich_70}});
        const Node& walker = rig.All<Enemy>().at(0)->GetNode();
        std::vector<float> path;
        for (int frame = 0; frame < 600; ++frame) {
            rig.RunFrames();
            path.push_back(walker.Position().x);
        }
        // The obstacle's right side is at x = 7 and the ledge ends at x = 13, so the walker turns
        // 0.8 of a cell short of either. The 600 frames have to be enough for it to reach both
        // ends.
        EXPECT_NEAR(std::ranges::min(path), 7.8f, 0.1f);
        EXPECT_NEAR(std::ranges::max(path), 12.2f, 0.1f);
        EXPECT_NEAR(walker.Position().y, 2, 0.05f);
    }
}

TEST_F(EnemiesTest, AThrowerShootsTheWayItFacesAndThenWalksOn) {
    // Each kind with the seconds from the start of THROW_WEAPON to its shot. For 0.4, there is no
    // bullet yet after 0.35 seconds and there is one by 0.75.
    const std::array throwers{std::pair{Enemy_Robot_65, 0.4f}, std::pair{Enemy_Snake_67, 0.4f},
                              std::pair{Enemy_Reindeer_90, 0.5f}, std::pair{Enemy_Penguin_85, 0.6f},
                              std::pair{Enemy_LilyFlower_87, 0.7f}};
    for (const auto& [kind, delay] : throwers) {
        for (const float facing : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " facing " << facing);
            Duel duel(kind);
            if (facing > 0) {
                // A wall two cells left of where the enemy starts turns it round to the right. The
                // hero stood on that side, so he is moved to the far left, out of its way.
                duel.View().MapManager().SetTile(38, 1, Wall_3, nullptr);
                duel.Place({2, 1});
            }
            ASSERT_TRUE(duel.RunUntilIn(THROW_WEAPON));
            const Vector2 stand = duel.FoePosition();
            duel.RunSeconds(delay - 0.05f);
            EXPECT_TRUE(duel.All<ZombieBullet>().empty());
            duel.RunSeconds(0.4f);
            ASSERT_EQ(duel.All<ZombieBullet>().size(), 1);
            const Vector2 shot = duel.All<ZombieBullet>()[0]->GetNode().Position().Xy();
            // Multiplying by the facing makes "ahead" positive on either side: the shot must be
            // more than a cell in front.
            EXPECT_GT((shot.x - stand.x) * facing, 1);
            // Of these throwers, only the reindeer has its shot appear above y = 3.
            EXPECT_EQ(shot.y > 3, kind == Enemy_Reindeer_90);

            duel.Place(shot - Vector2{0, 0.5f});
            ASSERT_TRUE(duel.RunUntilIn(MOVE));
            EXPECT_EQ(duel.Count(Heart), 1);
            EXPECT_EQ(duel.Foe().Direction().x, facing);
        }
    }
}

TEST_F(EnemiesTest, ABeeHoversUntilTheHeroComesNearAndLeavesWithoutPoints) {
    Duel duel(Enemy_Bee_66);
    duel.Place({20, 1});
    duel.RunSeconds(2);
    // With the hero 20.5 cells away the bee does not move at all, so its position can be compared
    // exactly. At 14.5 cells it comes for him.
    EXPECT_EQ(duel.FoePosition(), (Vector2{40.5f, 1}));
    duel.Place({26, 1});
    ASSERT_TRUE(duel.RunUntil([&duel] { return duel.Count(Heart) == 1; }, 5));
    EXPECT_TRUE(duel.RunUntil([&duel] { return duel.All<Enemy>().empty(); }, 11));
    EXPECT_TRUE(duel.points.empty());
}

TEST_F(EnemiesTest, ASpiderLetsItselfDownOnTheHeroAndClimbsBack) {
    LevelRig rig({"     s", "", "", "", "", "     @", Floor}, {{'s', Enemy_Spider_61}});
    const Node& spider = rig.All<Enemy>().at(0)->GetNode();
    ASSERT_TRUE(rig.RunUntil([&spider] { return spider.Position().y < 2; }, 3));
    EXPECT_EQ(rig.Count(Heart), 1);
    EXPECT_TRUE(rig.RunUntil([&spider] { return spider.Position().y > 6; }, 3));
    // Coming down once more shows that it repeats its round rather than staying up.
    EXPECT_TRUE(rig.RunUntil([&spider] { return spider.Position().y < 5; }, 1));
}

TEST_F(EnemiesTest, ThoseThatDoNotWalkAreShotToo) {
    for (const TileType kind : {Enemy_Bee_66, Enemy_Spider_61, Enemy_Venus_FLy_Trap_63}) {
        Duel duel(kind);
        duel.Place({37, 1});
        duel.Hold(Key::Space, 8);
        // One entry of 200 under 8 seconds of steady fire: the kill is counted once.
        EXPECT_THAT(duel.points, ElementsAre(200)) << static_cast<int>(kind);
        EXPECT_TRUE(duel.All<Enemy>().empty());
    }
}

TEST_F(EnemiesTest, AReusedEnemyKeepsNothingOfItsLastLife) {
    LevelRig rig({" @      f   s   b   v   r", Floor}, {{'f', Enemy_Frog_64},
                                                        {'s', Enemy_Spider_61},
                                                        {'b', Enemy_Bee_66},
                                                        {'v', Enemy_Venus_FLy_Trap_63},
                                                        {'r', Enemy_Robot_65}});
    // Plays the level from a reset, notes where each kind of enemy has got to, and then kills them
    // all, so that the next reset has used objects to draw on.
    const auto play = [&rig] {
        rig.View().ResetLevel();
        rig.Hero()->EnableInvincible(10);
        rig.RunSeconds(3.2f);
        std::map<EnemySkin, std::tuple<int, int, EnemyState>> outcome;
        // A copy, so that the damage done in the loop cannot disturb the list being walked.
        for (Enemy* enemy : std::vector(rig.All<Enemy>())) {
            const Vector3 position = enemy->GetNode().Position();
            // Tenths of a cell, so that tiny differences in floating point between two runs do not
            // count.
            outcome[enemy->Config().skin] = {Host::RoundToInt(position.x * 10), Host::RoundToInt(position.y * 10),
                                             enemy->State()};
            EXPECT_FALSE(enemy->IsDying());
            enemy->TakeDamage(1, {}, true);
        }
        return outcome;
    };
    const auto first = play();
    EXPECT_EQ(first.size(), 5);
    // Killed in another order, the objects come back as other kinds.
    rig.All<Enemy>().at(2)->Kill();
    EXPECT_EQ(play(), first);
}

struct Boss {
    const char* name;
    TileType tile;
    int health;
    /// Of its two attacks, in the order they come.
    std::array<Audio, 2> sounds;
};

// GoogleTest finds this by its name and argument types, and PrintToStringParamName builds the test
// names from it. The names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Boss& boss, std::ostream* out) {
    *out << boss.name;
}

struct BossTest : testing::TestWithParam<Boss> {
    Testing::LogWatch log;
    // Built after the log and destroyed before it, so the log spans the level's whole life.
    Duel duel{GetParam().tile};
};

TEST_P(BossTest, EachOfItsAttacksSoundsAndHurtsAtADistanceAfterAWarning) {
    for (const Audio sound : GetParam().sounds) {
        // Refilled for each attack, so that both are counted from three hearts.
        duel.Stock().SetStackableBooster(Heart, 3);
        duel.Place({55, 1});
        ASSERT_TRUE(duel.RunUntilIn(THROW_WEAPON));
        duel.Place(duel.FoePosition() - Vector2{4.8f, 0});
        // Throws away the sounds made so far, so that the one looked for below belongs to this
        // attack.
        duel.TakeSounds();
        duel.RunSeconds(0.5f);
        EXPECT_EQ(duel.Count(Heart), 3);
        ASSERT_TRUE(duel.RunUntilIn(MOVE));
        EXPECT_EQ(duel.Count(Heart), 2);
        EXPECT_THAT(duel.TakeSounds(), Contains(sound));
    }
}

TEST_P(BossTest, AStompFromAnyHeightTakesOneAndCostsNothing) {
    // Twelve heights, from 4.5 to 18.8. The reset restores the boss's health and the hero's
    // hearts, so each landing is judged alone.
    for (float height = 4.5f; height < 20; height += 1.3f) {
        duel.View().ResetLevel();
        ASSERT_TRUE(duel.DropFrom(height));
        duel.RunSeconds(0.2f);
        EXPECT_EQ(duel.Foe().Health(), GetParam().health - 1) << height;
        EXPECT_EQ(duel.Count(Heart), 2) << height;
    }
}

TEST_P(BossTest, OnlyItsDeathEndsTheLevel) {
    EXPECT_THAT(duel.healths, ElementsAre(GetParam().health));
    // Near the right end of the 60 cells. Getting there does not complete the level while the boss
    // lives.
    duel.Place({58, 1});
    duel.RunSeconds(0.5f);
    EXPECT_EQ(duel.View().GetState(), LevelView::State::Playing);

    duel.Stock().SetStackableBooster(Gun1, 500);
    duel.Stock().ApplyBooster(Gun1);
    // Longer than the 55 seconds that the fight may take, so he cannot be hurt during it.
    duel.Hero()->EnableInvincible(60);
    duel.SetKey(Key::Space, true);
    ASSERT_TRUE(duel.RunUntil(
        [this] {
            // He is kept three cells to the left of the boss as it moves, but never beyond x = 1.
            duel.Place({std::max(1.0f, duel.FoePosition().x - 3), 1});
            return duel.Foe().IsDying();
        },
        55));
    // The full health at the start and then one report for each point lost: for a health of 20
    // that makes 21, the last of them 0.
    EXPECT_EQ(std::ssize(duel.healths), GetParam().health + 1);
    EXPECT_EQ(duel.healths.back(), 0);

    // Completing lasts about two seconds after the death: it still holds at 1.9 and is over by
    // 2.1.
    duel.RunSeconds(1.9f);
    EXPECT_EQ(duel.View().GetState(), LevelView::State::Completing);
    duel.RunSeconds(0.2f);
    EXPECT_EQ(duel.View().GetState(), LevelView::State::Completed);
}

TEST_P(BossTest, ItsDeathAfterTheHerosWinsOnceHeIsRevived) {
    duel.Stock().SetStackableBooster(Heart, 1);
    duel.Place(duel.FoePosition());
    // Two frames on top of the boss cost him his only heart, so he is dead before the boss is.
    duel.RunFrames(2);
    duel.Foe().TakeDamage(static_cast<float>(GetParam().health), {}, false);
    // Longer than the two seconds or so that a win takes, which shows that the boss's death does
    // not turn the loss into one.
    duel.RunSeconds(3);
    ASSERT_EQ(duel.View().GetState(), LevelView::State::Failed);

    duel.View().Revive(FailReason::Killed);
    duel.View().ReviveAfterBossDie();
    duel.RunSeconds(2.1f);
    EXPECT_EQ(duel.View().GetState(), LevelView::State::Completed);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossTest,
    testing::Values(Boss{"Monkey", Enemy_Monkey_83, 20, {Audio::MonkeyRockFall, Audio::MonkeyThrowBanana}},
                    Boss{"Dinosaur", Enemy_Dinosaur_84, 40, {Audio::DinoFootStep, Audio::DinoFire}},
                    Boss{"Bear", Enemy_Bear_71, 70, {Audio::BearBunch, Audio::BearFallDown}},
                    Boss{"Scorpion", Enemy_Scorpion_91, 120, {Audio::RobotSkill, Audio::Gun4}}),
    testing::PrintToStringParamName());

} // namespace
} // namespace App
