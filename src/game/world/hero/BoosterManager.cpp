/*
 * Changes the counts of boosters and bullets and tells observers about it. The two are linked for
 * guns: a larger stack of a gun brings more bullets, and running out of bullets empties its stack.
 * The gun in use is asked of the hero each time.
 */
#include "game/world/hero/BoosterManager.h"

#include "game/world/rules/GunHelper.h"
#include "runtime/core/Saturate.h"

namespace App {

using Vantrel::SaturatingAdd;

BoosterType DefaultBoosterManager::CurrentGun() const {
    const ICharacter* character = _characterManager.GetCharacter();
    return character ? character->GunType() : BoosterType::Default;
}

void DefaultBoosterManager::SetCurrentGun(BoosterType gun) {
    if (ICharacter* character = _characterManager.GetCharacter()) {
        character->SetGunType(gun);
    }
    DispatchEvent(&BoosterObserver::OnNumBulletChanged, gun);
}

void DefaultBoosterManager::SetBullets(int value) {
    // Read before the write below, which adds the entry; a gun's first count is therefore stored
    // without an event.
    const bool isKnown = _numBullets.Contains(CurrentGun());
    _numBullets[CurrentGun()] = value;
    if (isKnown) {
        DispatchEvent(&BoosterObserver::OnNumBulletChanged, CurrentGun());
    }
}

void DefaultBoosterManager::SetStackableBooster(BoosterType type, int value) {
    if (IsGun(type) && value > 0) {
        // Going from 2 to 5 passes on 3 bullets. This must come before the new count is stored, or
        // the difference would be 0.
        CollectBulletByGun(type, value - GetStackableBooster(type));
    }
    _stackableBoosters[type] = value;
    DispatchEvent(&BoosterObserver::OnStackedBoosterChanged, type, value);
}

void DefaultBoosterManager::SetBulletsByGun(BoosterType gun, int value) {
    if (GetBulletsByGun(gun).IsUnlimited()) {
        return;
    }
    _numBullets[gun] = value;
    DispatchEvent(&BoosterObserver::OnNumBulletChanged, gun);
    if (value <= 0) {
        // A value of 0 skips the bullet step in `SetStackableBooster`, so this doesn't come back
        // to the bullet count.
        SetStackableBooster(gun, 0);
    }
}

void DefaultBoosterManager::ApplyBooster(BoosterType type) {
    DispatchEvent(&BoosterObserver::OnBoosterApplied, type);
    if (type == BoosterType::Heart || type == BoosterType::Shield) {
        SetStackableBooster(type, SaturatingAdd(GetStackableBooster(type), 1));
    } else if (type == BoosterType::Heart100) {
        SetStackableBooster(BoosterType::Heart, SaturatingAdd(GetStackableBooster(BoosterType::Heart), 100));
    } else if (IsGun(type)) {
        SetCurrentGun(type);
    }
}

void DefaultBoosterManager::CollectBulletByGun(BoosterType gun, int numBullet) {
    int& count = _numBullets[gun];
    count = GunHelper::GunConfigs(gun).unlimitedBullet ? Bullets::Unlimited : SaturatingAdd(count, numBullet);
    DispatchEvent(&BoosterObserver::OnNumBulletChanged, gun);
}

} // namespace App
