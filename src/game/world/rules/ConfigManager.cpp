/*
 * Supplies a level's first boosters and draws a random drop from a fixed table.
 */
#include "game/world/rules/ConfigManager.h"

#include "game/common/Constant.h"
#include "host/core/Random.h"

namespace App {

using enum BoosterType;

BoosterCounts DefaultConfigManager::InitialBoosters() const {
    using namespace Constant;
    // The constants count guns one higher than the types: `Gun1` takes `INIT_GUN_2`.
    return {{Heart, INIT_HEART}, {Default, INIT_BONE}, {Gun1, INIT_GUN_2},   {Gun2, INIT_GUN_3},
            {Gun3, INIT_GUN_4},  {Gun4, INIT_GUN_5},   {Shield, INIT_SHIELD}};
}

// The enemy's skin plays no part in the draw.
std::pair<BoosterType, int> DefaultConfigManager::BoosterFromEnemy(EnemySkin) const {
    constexpr std::array Drops{std::pair{Default, 20}, std::pair{Heart, 10}, std::pair{Shield, 10}};
    return Drops.at(Shared<Host::Random>().Range(0, static_cast<int>(Drops.size())));
}

} // namespace App
