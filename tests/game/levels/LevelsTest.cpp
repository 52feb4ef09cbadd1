#include "game/common/Constant.h"
#include "game/common/Lookup.h"
#include "game/content/world/World.h"
#include "game/world/objects/Hazards.h"
#include "game/world/objects/Platforms.h"
#include "game/world/objects/Scenery.h"
#include "game/world/rules/TileType.h"
#include "game/world/view/Framing.h"
#include "host/render/Camera.h"
#include "host/render/FollowCamera.h"
#include "levels/Route.h"
#include "levels/Sight.h"
#include "support/LogWatch.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <ranges>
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

/// A cell of ground that the hero can stand on, beside a pit: columns that hold no ground from the bottom of the map
/// up to it.
struct Brink {
    int x;
    int y;
    /// -1 where the pit lies to the left of it, 1 to the right.
    int side;
};

std::vector<Brink> FindBrinks(const IMapManager& map) {
    const auto isGround = [&map](int x, int y) { return map.GetTile(x, y).has_value(); };
    const auto isWall = [&map](int x, int y) {
        const auto tile = map.GetTile(x, y);
        return tile && !tile->entity;
    };
    std::vector<Brink> brinks;
    for (int x = 0; x < map.Width(); ++x) {
        for (int y = 0; y + 1 < map.Height(); ++y) {
            const bool hasRoom = !isGround(x, y + 1) && !isGround(x, y + 2);
            for (const int side : {-1, 1}) {
                if (isWall(x, y) && hasRoom && IsPit(map, x + side, y)) {
                    brinks.push_back({x, y, side});
                }
            }
        }
    }
    return brinks;
}

/// Columns side by side whose bottom cell holds no ground.
struct Pit {
    bool operator<(const Pit& other) const { return left < other.left; }

    int left;
    int right;
};

std::vector<Pit> FindPits(const IMapManager& map) {
    std::vector<Pit> pits;
    for (int x = 0; x < map.Width(); ++x) {
        if (map.GetTile(x, 0)) {
            continue;
        }
        if (!pits.empty() && pits.back().right == x - 1) {
            pits.back().right = x;
        } else {
            pits.push_back({x, x});
        }
    }
    return pits;
}

/// Rows of pits from left to right, each with less ground before the next than the widest screen's view is wide: pits
/// that can be seen together, and so hold one sea.
std::vector<std::vector<Pit>> FindPitsSeenTogether(const IMapManager& map) {
    const float aspect = std::ranges::max(ScreenShapes | std::views::transform([](const ScreenShape& shape) {
                                              return static_cast<float>(shape.width) / static_cast<float>(shape.height);
                                          }));
    const float viewWidth = Framing::ViewHeight * aspect;
    std::vector<std::vector<Pit>> rows;
    for (const Pit& pit : FindPits(map)) {
        if (!rows.empty() && static_cast<float>(pit.left - rows.back().back().right - 1) < viewWidth) {
            rows.back().push_back(pit);
        } else {
            rows.push_back({pit});
        }
    }
    return rows;
}

Pit PitBeside(const IMapManager& map, const Brink& brink) {
    Pit pit{brink.x + brink.side, brink.x + brink.side};
    while (pit.left > 0 && !map.GetTile(pit.left - 1, 0)) {
        --pit.left;
    }
    while (pit.right + 1 < map.Width() && !map.GetTile(pit.right + 1, 0)) {
        ++pit.right;
    }
    return pit;
}

/// A pit whose water lies below the view looks like a gap to jump over, with the backdrop in it. From each brink, with
/// the hero standing still and the view settled on him at 16:9, the upper half of the pit's top row of water, where its
/// waves are, must be in the view. It may stay out of view only where one more row would come within a cell of a lower
/// brink of the pit, of ground over it, or of the lowest place of what moves or turns over it; or of those of a pit
/// seen together with it, which holds its water at the same height.
TEST_P(LevelTest, ShowsTheWaterOfEveryPitFromItsBrinksAsFarAsItCanRise) {
    constexpr float Settling = 1;
    /// Seconds in which the lifts, planks and maces go through their rounds, before he is placed.
    constexpr float Rounds = 8;
    constexpr float Waves = 0.5f;
    constexpr float Clearance = 1;
    constexpr float Steadiness = 0.1f;
    LevelRig rig(GetParam() - 1, {.width = 1280, .height = 720, .isHeadless = true});
    const IMapManager& map = rig.View().MapManager();
    auto& camera = *Host::Camera::Main()->GetNode().Find<Host::FollowCamera>();

    // The lowest place of whatever moves or turns, by column.
    std::vector<float> lowest(map.Width(), std::numeric_limits<float>::max());
    const auto note = [&](const Node& node) {
        const Rect box = BoxOf(node);
        for (int x = std::max(0, Host::FloorToInt(box.x)); x < map.Width() && static_cast<float>(x) < box.Max().x;
             ++x) {
            lowest[x] = std::min(lowest[x], box.y);
        }
    };
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < std::lround(seconds / Host::Pilot::FrameSeconds); ++frame) {
            rig.View().CharacterManager().EnableInvincible(Settling);
            rig.RunFrames();
            std::ranges::for_each(rig.All<MovablePlatform>(), [&](auto* thing) { note(thing->GetNode()); });
            std::ranges::for_each(rig.All<RotatePlatform>(), [&](auto* thing) { note(thing->GetNode()); });
            std::ranges::for_each(rig.All<Trap>(), [&](auto* thing) { note(thing->GetNode()); });
            std::ranges::for_each(rig.All<RotateTrap>(), [&](auto* thing) { note(thing->GetNode()); });
        }
    };
    watch(Rounds);

    std::vector<float> waterTops(map.Width());
    for (const Water* cell : rig.All<Water>()) {
        const Vector3 position = cell->GetNode().Position();
        float& top = waterTops.at(Host::FloorToInt(position.x));
        top = std::max(top, std::round(position.y) + 1);
    }
    const auto topOf = [&](const Pit& pit) {
        return *std::max_element(waterTops.begin() + pit.left, waterTops.begin() + pit.right + 1);
    };

    const std::vector<Brink> brinks = FindBrinks(map);
    std::map<Pit, float> rooms;
    for (const Brink& brink : brinks) {
        const Pit pit = PitBeside(map, brink);
        float room = static_cast<float>(brink.y + 1);
        for (int x = pit.left; x <= pit.right; ++x) {
            room = std::min(room, lowest[x]);
            for (int y = 0; y < map.Height(); ++y) {
                if (map.GetTile(x, y)) {
                    room = std::min(room, static_cast<float>(y));
                    break;
                }
            }
        }
        rooms[pit] = std::min(rooms.contains(pit) ? rooms[pit] : room, room);
    }
    for (const std::vector<Pit>& row : FindPitsSeenTogether(map)) {
        float room = std::numeric_limits<float>::max();
        for (const Pit& pit : row) {
            room = std::min(room, rooms.contains(pit) ? rooms[pit] : room);
        }
        for (const Pit& pit : row) {
            if (rooms.contains(pit)) {
                rooms[pit] = room;
            }
        }
    }

    std::vector<std::string> unseen;
    for (const Brink& brink : brinks) {
        const Pit pit = PitBeside(map, brink);
        const float top = topOf(pit);
        ASSERT_GT(top, 0) << "the pit beside x = " << brink.x << " holds no water";
        const Vector2 feet{static_cast<float>(brink.x) + 0.5f, static_cast<float>(brink.y + 1)};
        rig.Place(feet);
        rig.View().CharacterManager().SetVelocity({});
        watch(Settling);
        camera.CenterOnTargets();
        rig.RunFrames();
        ASSERT_TRUE(rig.Hero() && rig.Hero()->IsGrounded() && (rig.HeroPosition() - feet).Length() < Steadiness)
            << "the hero does not stay on the brink at x = " << brink.x << ", y = " << brink.y;
        const Rect view = Host::Camera::Main()->View();
        const float nearest = std::clamp(feet.x, static_cast<float>(pit.left), static_cast<float>(pit.right) + 1);
        const bool seen = nearest >= view.x && nearest <= view.Max().x && top - Waves >= view.y && top <= view.Max().y;
        if (!seen && top + 1 <= rooms[pit] - Clearance) {
            unseen.push_back(fmt::format("the pit over x = {} to {}, from x = {}, y = {}: its water at {} under a view "
                                         "from {}, where it could rise to {}",
                                         pit.left, pit.right, brink.x, brink.y + 1, top, view.y,
                                         rooms[pit] - Clearance));
        }
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

/// Pools at different heights within one view look like tanks side by side, or a flight of steps where they follow
/// one another. Pits that can be seen together hold their water at one height, as one sea.
TEST_P(LevelTest, HoldsLevelWaterInPitsSeenTogether) {
    const LevelRig rig(GetParam() - 1);
    const IMapManager& map = rig.View().MapManager();
    std::vector<int> tops(map.Width());
    for (const Water* cell : rig.All<Water>()) {
        const Vector3 position = cell->GetNode().Position();
        int& top = tops.at(Host::FloorToInt(position.x));
        top = std::max(top, static_cast<int>(std::lround(position.y)) + 1);
    }
    const auto topOf = [&tops](const Pit& pit) {
        return *std::max_element(tops.begin() + pit.left, tops.begin() + pit.right + 1);
    };
    std::vector<std::string> uneven;
    for (const std::vector<Pit>& row : FindPitsSeenTogether(map)) {
        for (std::size_t index = 1; index < row.size(); ++index) {
            if (topOf(row[index]) != topOf(row.front())) {
                uneven.push_back(fmt::format("the pits over x = {} to {} and {} to {}, with their water at {} and {}",
                                             row.front().left, row.front().right, row[index].left, row[index].right,
                                             topOf(row.front()), topOf(row[index])));
            }
        }
    }
    EXPECT_THAT(uneven, testing::IsEmpty());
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

/// Takes the level's number, from 1: one with a boss.
struct BossArenaTest : testing::TestWithParam<int> {};

/// The floor that a boss walks, from the cell under her middle to either side as far as it is flat and open, in cells.
std::pair<float, float> FloorOf(const IMapManager& map, const Rect& boss) {
    const int y = Host::RoundToInt(boss.y);
    const auto isWall = [&map](int column, int row) {
        const auto tile = map.GetTile(column, row);
        return tile && MapHelper::IsWall(tile->type);
    };
    const auto isFloor = [&](int x) { return isWall(x, y - 1) && !isWall(x, y); };
    int left = Host::FloorToInt(boss.Center().x);
    int right = left;
    while (left > 0 && isFloor(left - 1)) {
        --left;
    }
    while (right + 1 < map.Width() && isFloor(right + 1)) {
        ++right;
    }
    return {static_cast<float>(left), static_cast<float>(right + 1)};
}

/// From either end of the floor that the boss walks, and from the places furthest to either side over it where the
/// route stands, the boss and the hero stay in one view while she walks her rounds, on every screen shape, so that
/// she cannot hide at its edge and he never shoots blind. The view holds the whole of her box.
TEST_P(BossArenaTest, HoldsTheBossAndTheHeroInOneViewFromEitherEndOfTheHall) {
    constexpr int Rounds = 300;
    constexpr int CatchingUp = 5;
    /// Cells by which a box that the view holds to its edge may pass it.
    constexpr float Rounding = 1e-3f;
    const int level = GetParam();
    std::vector<Vector2> stands;
    std::pair<float, float> floor;
    {
        LevelRig rig(level - 1);
        const Enemy* boss = LivingBoss(rig);
        ASSERT_NE(boss, nullptr);
        const float feet = std::round(boss->Bounds().y);
        floor = FloorOf(rig.View().MapManager(), boss->Bounds());
        stands = {{floor.first + 0.5f, feet}, {floor.second - 0.5f, feet}};
        std::vector<Vector2> route;
        for (const Beat beat : LoadRoute(level)) {
            beat.Play(rig);
            if (!LivingBoss(rig) || !rig.Hero()) {
                break;
            }
            if (rig.Hero()->IsGrounded()) {
                route.push_back(rig.HeroPosition());
            }
        }
        std::erase_if(route, [&](Vector2 stand) { return stand.x < floor.first || stand.x > floor.second; });
        if (!route.empty()) {
            const auto [left, right] = std::ranges::minmax(route, {}, &Vector2::x);
            stands.insert(stands.end(), {left, right});
        }
    }
    for (const ScreenShape& shape : ScreenShapes) {
        for (const Vector2 stand : stands) {
            LevelRig rig(level - 1, {.width = shape.width, .height = shape.height, .isHeadless = true});
            rig.Place(stand);
            for (int beat = 0; beat < Rounds && !IsHurt(rig) && LivingBoss(rig); ++beat) {
                Beat{}.Play(rig);
                const Rect view = Host::Camera::Main()->View();
                const Rect boss = LivingBoss(rig)->Bounds();
                const Rect inView =
                    Rect::Between(view.Min() - Vector2{Rounding, Rounding}, view.Max() + Vector2{Rounding, Rounding});
                const bool holdsHer = boss.x >= inView.x && boss.y >= inView.y && boss.Max().x <= inView.Max().x &&
                                      boss.Max().y <= inView.Max().y;
                ASSERT_TRUE(beat < CatchingUp || (view.Contains(rig.HeroPosition()) && holdsHer))
                    << shape.name << ", from x = " << stand.x << ", y = " << stand.y << ", " << beat
                    << " beats in, with the boss over x = " << boss.x << " to " << boss.Max().x << ", y = " << boss.y
                    << " to " << boss.Max().y << " and the view over x = " << view.x << " to " << view.Max().x
                    << ", y = " << view.y << " to " << view.Max().y;
            }
        }
    }
}

std::vector<int> BossLevels() {
    std::vector<int> levels;
    for (const auto& [level, boss] : Constant::BOSS_AT_LEVEL) {
        levels.push_back(level + 1);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, BossArenaTest, testing::ValuesIn(BossLevels()), testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, testing::Range(1, Content::LevelCount + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Levels, DemandingLevelTest, testing::Range(FirstDemandingLevel, Content::LevelCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace App
