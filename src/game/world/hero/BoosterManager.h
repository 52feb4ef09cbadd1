/*
 * Declares the store that holds boosters and bullets as two separate counts, both keyed by booster
 * type. A gun can have an entry in each, and the methods that set one may adjust the other.
 */
#pragma once

#include "game/progress/Progress.h"
#include "game/world/rules/ICharacterManager.h"

namespace App {

class DefaultBoosterManager final : public Vantrel::ObserverManager<BoosterObserver, IBoosterManager> {
public:
    explicit DefaultBoosterManager(ICharacterManager& characterManager) : _characterManager(characterManager) {}

    /// `Default` while there is no hero.
    BoosterType CurrentGun() const;
    void SetCurrentGun(BoosterType gun);
    /// For the current gun.
    void SetBullets(int value);

    int GetStackableBooster(BoosterType type) const override { return _stackableBoosters.ValueOr(type); }
    void SetStackableBooster(BoosterType type, int value) override;
    Bullets GetBulletsByGun(BoosterType gun) const override { return {_numBullets.ValueOr(gun)}; }
    void SetBulletsByGun(BoosterType gun, int value) override;
    void ApplyBooster(BoosterType type) override;

private:
    void CollectBulletByGun(BoosterType gun, int numBullet);

    // Held by reference and not owned: the character manager must outlive this object.
    ICharacterManager& _characterManager;
    BoosterCounts _stackableBoosters;
    BoosterCounts _numBullets;
};

} // namespace App
