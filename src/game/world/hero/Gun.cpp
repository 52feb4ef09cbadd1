/*
 * Guards each shot with a cooldown and takes its bullet from the level's stock before the bought
 * one. With 1 in the level and 5 bought, the first shot leaves 0 and 5, the second 0 and 4.
 */
#include "game/world/hero/Gun.h"

namespace App {

void Gun::SetType(BoosterType type) {
    _config = GunHelper::GunConfigs(type);
    _type = type;
}

bool Gun::Fire() {
    IBoosterManager& stock = _characterManager->BoosterManager();
    const Bullets inLevel = stock.GetBulletsByGun(_type);
    const Bullets bought = _shopBoosterManager->GetBulletsByGun(_type);
    if (!_canFire || (inLevel.count <= 0 && bought.count <= 0)) {
        return false;
    }
    _canFire = false;
    _scheduleFire->ScheduleOnce(_config.FireInterval(), [this](IScheduleEntry&) { _canFire = true; });
    if (inLevel.count > 0) {
        stock.SetBulletsByGun(_type, inLevel.count - 1);
    } else {
        _shopBoosterManager->SetBulletsByGun(_type, bought.count - 1);
    }
    return true;
}

void Gun::OnBegin() {
    _scheduleFire = ToManaged(*_scheduleManager);
    // OnEnd drops the scheduler, perhaps in mid-cooldown, so readiness is restored here.
    _canFire = true;
}

} // namespace App
