#pragma once

#include "engine/entity/IEntityManager.h"
#include "game/world/rules/ICharacterManager.h"
#include "game/world/rules/IMapManager.h"

#include <span>

namespace App {

/// The kinds of thing that a player must see near the hero.
enum class Matter { Enemy, Projectile, Hazard, Pickup, Coin, Block };

/// A thing that a player must see: living, in the world, and for an enemy not dying.
struct Thing {
    Matter kind;
    const Entity* entity;
    /// Cells from its node to the furthest of its box.
    float reach;

    /// An enemy's body, or the outline of the colliders under its node, or a cell around a thing without any.
    Rect Box() const;
};

/// Every one of them in the level.
std::vector<Thing> ThingsThatMatter(IEntityManager& entities);

/// The middle of the hero's body.
Vector2 MiddleOf(const ICharacter& hero);

/// The top of the highest shelf, ground with open air under it, near the middle of his body: within the reach in which
/// it matters where he may land.
std::optional<float> HighestLanding(const IMapManager& map, Vector2 middle);

/// Whether a player must see what lies behind rectangles of the world that something is drawn over.
class WhatMatters {
public:
    struct Parts {
        IEntityManager& entities;
        IMapManager& map;
        ICharacterManager& characters;
    };

    /// A stretch of the world behind something drawn over it: what moves counts within `reach`, and the ground,
    /// which moves only with the view, within `ground`.
    struct Behind {
        Rect reach;
        Rect ground;
    };

    explicit WhatMatters(Parts parts) : _parts(parts) {}

    /// For each, whether something lies in it that matters: a thing, or ground near the hero at the brink of a pit
    /// or where he may land.
    std::vector<bool> AreBehind(std::span<const Behind> areas) const;

private:
    Parts _parts;
};

} // namespace App
