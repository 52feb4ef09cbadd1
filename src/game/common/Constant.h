/*
 * Collects compile-time game settings: rewards, costs, boss placement, durations, feature switches
 * and starting amounts.
 */
#pragma once

#include "game/common/Kinds.h"

#include <utility>

/// The game's tuning. Levels count from 0 and times are in seconds.
namespace App::Constant {

// Goes into the store's bundle as the gold amount, so changing it changes what that bundle holds.
constexpr int REWARD_COIN_NEW_USER = 0;
constexpr int REWARD_COIN_REPLAY_LEVEL = 100;
constexpr int REWARD_COIN_COMPLETE_LEVEL = 50;
constexpr std::array REVIVE_COST{100, 200, 300, 400};
constexpr int REWARD_WATCH_ADS = 100;
constexpr int REWARD_SHIELD_LEVEL_0 = 1;
constexpr int REWARD_BONE_LEVEL_0 = 10;

// Lists the same four skins that IsBoss accepts; a new boss needs an entry here, in BOSS_AT_LEVEL
// and in IsBoss.
constexpr std::array<std::pair<EnemySkin, int>, 4> REWARD_COIN_KILL_BOSS{{
    {EnemySkin::MonkeyBoss, 500},
    {EnemySkin::DinosaurBoss, 500},
    {EnemySkin::BearBoss, 500},
    {EnemySkin::ScorpionBoss, 500},
}};

// Keys are zero-based: 9 is the tenth level and 39 the fortieth.
constexpr std::array<std::pair<int, EnemySkin>, 4> BOSS_AT_LEVEL{{
    {9, EnemySkin::MonkeyBoss},
    {19, EnemySkin::DinosaurBoss},
    {29, EnemySkin::BearBoss},
    {39, EnemySkin::ScorpionBoss},
}};

constexpr float SHIELD_TIME = 10;
constexpr float INTERVAL_SFX_BOSS_BREATH = 10;
constexpr float TIME_RESPAWN_FISH_BONE_BOOSTER = 5;
constexpr CharacterSkin FREE_SKIN = CharacterSkin::WatchAdRed;

constexpr bool ENABLE_CHEAT_GOLD = false;
constexpr bool ENABLE_CHEAT_MAP = false;
constexpr bool ENABLE_WATCH_ADS_GET_GUN = true;

constexpr int INIT_BONE = 0;
constexpr int INIT_GUN_2 = 0;
constexpr int INIT_GUN_3 = 0;
constexpr int INIT_GUN_4 = 0;
constexpr int INIT_GUN_5 = 0;
constexpr int INIT_SHIELD = 0;
constexpr int INIT_HEART = 2;

} // namespace App::Constant
