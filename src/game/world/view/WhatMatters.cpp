#include "game/world/view/WhatMatters.h"

#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/ZombieBullet.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Hazards.h"
#include "game/world/objects/Pickups.h"
#include "host/physics/Collider.h"

namespace App {
namespace {

/// Cells from the middle of the hero within which the ground that he may stand on is his business.
constexpr float GroundReach = 10;
/// Cells to either side of him that a jump from where he stands can carry him.
constexpr float JumpReach = 6;
/// Cells from a thing's node to the furthest of its colliders: for most, and for the largest boss and trap.
constexpr float SmallReach = 2;
constexpr float LargestReach = 8;

template <class T>
void AddThings(IEntityManager& entities, Matter kind, float reach, std::vector<Thing>& things) {
    for (const T* thing : entities.FindEntities<T>()) {
        if (!thing->IsAlive() || !thing->GetNode().IsActiveInTree()) {
            continue;
        }
        if constexpr (std::is_same_v<T, Enemy>) {
            if (thing->IsDying()) {
                continue;
            }
        }
        things.push_back({kind, thing, reach});
    }
}

} // namespace

Rect Thing::Box() const {
    if (const auto* enemy = dynamic_cast<const Enemy*>(entity)) {
        return enemy->Bounds();
    }
    const Node& node = entity->GetNode();
    return Host::OutlineOfColliders(node).value_or(Rect::Around(node.Position().Xy(), {1, 1}));
}

std::vector<Thing> ThingsThatMatter(IEntityManager& entities) {
    std::vector<Thing> things;
    AddThings<Enemy>(entities, Matter::Enemy, LargestReach, things);
    AddThings<ZombieBullet>(entities, Matter::Projectile, SmallReach, things);
    AddThings<FireBall>(entities, Matter::Hazard, SmallReach, things);
    AddThings<Trap>(entities, Matter::Hazard, LargestReach, things);
    AddThings<RotateTrap>(entities, Matter::Hazard, LargestReach, things);
    AddThings<Coin>(entities, Matter::Coin, SmallReach, things);
    AddThings<DropBooster>(entities, Matter::Pickup, SmallReach, things);
    AddThings<MysteryBlock>(entities, Matter::Block, SmallReach, things);
    AddThings<BrokenBlock>(entities, Matter::Block, SmallReach, things);
    return things;
}

Vector2 MiddleOf(const ICharacter& hero) {
    return hero.GetNode().Get<Host::Collider>().Bounds().Center();
}

std::optional<float> HighestLanding(const IMapManager& map, Vector2 middle) {
    std::optional<float> highest;
    for (int x = std::max(0, Host::FloorToInt(middle.x - GroundReach));
         x <= std::min(map.Width() - 1, Host::FloorToInt(middle.x + GroundReach)); ++x) {
        for (int y = std::min(map.Height() - 1, Host::FloorToInt(middle.y + GroundReach));
             y >= std::max(0, Host::FloorToInt(middle.y - GroundReach)); --y) {
            const Vector2 cell{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (IsGroundTop(map, x, y) && !map.GetTile(x, y - 1) && (cell - middle).Length() <= GroundReach) {
                highest = std::max(highest.value_or(0.0f), static_cast<float>(y + 1));
                break;
            }
        }
    }
    return highest;
}

std::vector<bool> WhatMatters::AreBehind(std::span<const Behind> behind) const {
    std::vector<bool> marks(behind.size(), false);
    for (const Thing& thing : ThingsThatMatter(_parts.entities)) {
        const Vector2 position = thing.entity->GetNode().Position().Xy();
        const Vector2 reach{thing.reach, thing.reach};
        std::optional<Rect> box;
        for (std::size_t index = 0; index < behind.size(); ++index) {
            const Rect& area = behind[index].reach;
            if (marks[index] || !Rect::Between(area.Min() - reach, area.Max() + reach).Contains(position)) {
                continue;
            }
            box = box ? box : thing.Box();
            marks[index] = box->Overlaps(area);
        }
    }
    const ICharacter* hero = _parts.characters.GetCharacter();
    if (!hero) {
        return marks;
    }
    // Ground matters where it is the brink of a pit, and where he may land, by the top half of its cell that the feet
    // come down on: while he stands, within a jump of him. Ground far from him, such as a ceiling along the top of
    // the view, or the floor under the controls at the far side of the screen, does not hold them faded.
    const float landingReach = hero->IsGrounded() ? JumpReach : GroundReach;
    const Vector2 middle = MiddleOf(*hero);
    const IMapManager& map = _parts.map;
    for (std::size_t index = 0; index < behind.size(); ++index) {
        // A brink comes in as a whole cell, and so is as near as what moves; a landing only by its top.
        const Rect& landings = behind[index].ground;
        const Rect& area = behind[index].reach;
        const Vector2 min{std::max(area.x, middle.x - GroundReach), std::max(area.y, middle.y - GroundReach)};
        const Vector2 max{std::min(area.Max().x, middle.x + GroundReach),
                          std::min(area.Max().y, middle.y + GroundReach)};
        for (int x = std::max(0, Host::FloorToInt(min.x));
             !marks[index] && x <= std::min(map.Width() - 1, Host::FloorToInt(max.x)); ++x) {
            for (int y = std::max(0, Host::FloorToInt(min.y));
                 !marks[index] && y <= std::min(map.Height() - 1, Host::FloorToInt(max.y)); ++y) {
                if (!IsGroundTop(map, x, y)) {
                    continue;
                }
                const Rect cell{static_cast<float>(x), static_cast<float>(y), 1, 1};
                const Rect top{cell.x, cell.y + 0.5f, 1, 0.5f};
                marks[index] = (cell.Center() - middle).Length() <= GroundReach &&
                               ((IsPitBrink(map, x, y) && cell.Overlaps(area)) ||
                                (std::abs(cell.Center().x - middle.x) <= landingReach && top.Overlaps(landings)));
            }
        }
    }
    return marks;
}

} // namespace App
