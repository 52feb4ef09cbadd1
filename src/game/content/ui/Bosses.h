/*
 * Pairs each boss skin with a portrait and a name in a table built at compile time.
 */
#pragma once

#include "game/common/Kinds.h"

namespace App::Content {

/// How a boss is introduced to the player.
struct BossCard {
    EnemySkin skin;
    const char* portrait;
    const char* name;
};

// AddLevelButton uses what it finds unchecked, so each skin in BOSS_AT_LEVEL needs a row.
constexpr std::array BossCards{
    BossCard{EnemySkin::MonkeyBoss, "portraits/boss-monkey", "Baron Bongo"},
    BossCard{EnemySkin::DinosaurBoss, "portraits/boss-dinosaur", "Old Cinderjaw"},
    BossCard{EnemySkin::BearBoss, "portraits/boss-bear", "Admiral Frostpaw"},
    BossCard{EnemySkin::ScorpionBoss, "portraits/boss-scorpion", "Queen Sandsting"},
};

} // namespace App::Content
