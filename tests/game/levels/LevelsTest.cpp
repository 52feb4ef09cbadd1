#include "game/common/Constant.h"
#include "game/common/Lookup.h"
#include "game/content/world/World.h"
#include "game/levels/Route.h"
#include "game/levels/Sight.h"
#include "game/world/objects/Scenery.h"
#include "host/render/Camera.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <set>

namespace App {
namespace {

using namespace Testing;

/// Those before it may be won without looking.
constexpr int FirstDemandingLevel = 4;

/// Takes the level's number, from 1. A duplicate or unhandled tile is an error in the log, and so fails it.
struct LevelTest : testing::TestWithParam<int> {
    LogWatch log;
};

TEST_P(LevelTest, IsWonUnhurtInGoodTimeWithEverythingInIt) {
    LevelRig rig(GetParam() - 1);
    for (const Beat beat : LoadRoute(GetParam())) {
        beat.Play(rig);
        ASSERT_FALSE(IsHurt(rig)) << "at x = " << rig.HeroPosition().x << "; docs/levels.md tells how to find a route";
    }

    ASSERT_TRUE(IsWon(rig));
    EXPECT_LE(rig.View().ElapsedTime(), RouteTimeShare * rig.View().GetLevelConfig().duration);
    if (Lookup(Constant::BOSS_AT_LEVEL, GetParam() - 1)) {
        EXPECT_TRUE(
            std::ranges::any_of(rig.All<Enemy>(), [](Enemy* enemy) { return enemy->IsBoss() && enemy->IsDying(); }));
    } else {
        EXPECT_EQ(rig.Count(BoosterType::Star), StarsInALevel);
    }
}

/// The world map shows a boss at a level from its own table, and the map's boss is what ends the level.
TEST_P(LevelTest, HoldsTheBossThatTheWorldMapShows) {
    const LevelRig rig(GetParam() - 1);
    EXPECT_EQ(rig.View().EnemyManager().BossSkin(), Lookup(Constant::BOSS_AT_LEVEL, GetParam() - 1));
}

/// Water tells a pit from a dip with ground out of view. It goes in the two lowest rows, wherever the bottom row
/// holds no ground.
TEST_P(LevelTest, HasWaterAtTheBottomOfEveryPit) {
    const LevelRig rig(GetParam() - 1);
    std::set<std::pair<int, int>> water;
    for (const Water* cell : rig.All<Water>()) {
        const Vector3 position = cell->GetNode().Position();
        water.emplace(static_cast<int>(std::floor(position.x)), static_cast<int>(std::lround(position.y)));
    }
    const IMapManager& map = rig.View().MapManager();
    std::vector<int> dry;
    for (int x = 0; x < map.Width(); ++x) {
        if (!map.GetTile(x, 0) && !(water.contains({x, 0}) && water.contains({x, 1}))) {
            dry.push_back(x);
        }
    }
    EXPECT_THAT(dry, testing::IsEmpty()) << "columns of a pit without water";
}

struct DemandingLevelTest : LevelTest {};

TEST_P(DemandingLevelTest, IsNotWonByHoldingRightAndHopping) {
    constexpr int Patience = 30;
    for (const int rhythm : {4, 9}) {
        LevelRig rig(GetParam() - 1);
        float furthest = 0;
        for (int beat = 0, stuck = 0; stuck < Patience && rig.Hero(); ++beat) {
            Beat{.direction = 1, .jumps = beat % rhythm == 0}.Play(rig);
            stuck = rig.HeroPosition().x > furthest ? 0 : stuck + 1;
            furthest = std::max(furthest, rig.HeroPosition().x);
        }
        EXPECT_FALSE(IsWon(rig)) << "with a hop every " << rhythm << " beats";
    }
}

const Enemy* LivingBoss(const LevelRig& rig) {
    const auto& enemies = rig.All<Enemy>();
    const auto boss =
        std::ranges::find_if(enemies, [](const Enemy* enemy) { return enemy->IsBoss() && !enemy->IsDying(); });
    return boss == enemies.end() ? nullptr : *boss;
}

/// The scorpion is the fastest boss. From the places furthest to either side over her hall where the route stands,
/// she stays in view while she walks her rounds, on every screen shape, so that she cannot hide at its edge.
TEST(BossArenaTest, KeepsTheScorpionInViewFromEitherEndOfHerHall) {
    constexpr int Level = 40;
    constexpr int Rounds = 300;
    constexpr int CatchingUp = 5;
    std::vector<Vector2> stands;
    float hallLeft = std::numeric_limits<float>::max();
    float hallRight = std::numeric_limits<float>::lowest();
    {
        LevelRig rig(Level - 1);
        for (const Beat beat : LoadRoute(Level)) {
            beat.Play(rig);
            const Enemy* boss = LivingBoss(rig);
            if (!boss) {
                break;
            }
            hallLeft = std::min(hallLeft, boss->Bounds().x);
            hallRight = std::max(hallRight, boss->Bounds().Max().x);
            if (rig.Hero()->IsGrounded()) {
                stands.push_back(rig.HeroPosition());
            }
        }
    }
    std::erase_if(stands, [&](Vector2 stand) { return stand.x < hallLeft || stand.x > hallRight; });
    ASSERT_FALSE(stands.empty());
    const auto [left, right] = std::ranges::minmax(stands, {}, &Vector2::x);
    for (const ScreenShape& shape : ScreenShapes) {
        for (const Vector2 stand : {left, right}) {
            LevelRig rig(Level - 1, {.width = shape.width, .height = shape.height, .isHeadless = true});
            rig.Place(stand);
            for (int beat = 0; beat < Rounds && !IsHurt(rig); ++beat) {
                Beat{}.Play(rig);
                ASSERT_TRUE(beat < CatchingUp || Host::Camera::Main()->View().Overlaps(LivingBoss(rig)->Bounds()))
                    << shape.name << ", from x = " << stand.x << ", " << beat << " beats in";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, testing::Range(1, Content::LevelCount + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Levels, DemandingLevelTest, testing::Range(FirstDemandingLevel, Content::LevelCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace App
