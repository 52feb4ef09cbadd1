#pragma once

#include "game/world/rules/WorldVocabulary.h"

namespace App {

class DropBooster;

/// The hero, as the rest of the world knows him.
class ICharacter : public Entity {
public:
    /// Ignored while he is stunned or invincible.
    virtual void TakeDamage(int damage) = 0;
    /// For a second.
    virtual void Smile() = 0;
    virtual BoosterType GunType() const = 0;
    virtual void SetGunType(BoosterType gun) = 0;
    /// Cells a second.
    virtual Vector2 Velocity() const = 0;
    virtual bool IsGrounded() const = 0;
};

struct BoosterObserver {
    std::function<void(BoosterType type)> OnBoosterApplied;
    std::function<void(BoosterType type, int count)> OnStackedBoosterChanged;
    std::function<void(BoosterType gun)> OnNumBulletChanged;
    std::function<void(DropBooster& booster)> OnCollideCharacter;
};

/// What the hero holds in this level. It is spent before what has been bought.
class IBoosterManager : public Vantrel::IObserverManager<BoosterObserver> {
public:
    virtual int GetStackableBooster(BoosterType type) const = 0;
    /// Raising a gun's count by some number adds that many bullets.
    virtual void SetStackableBooster(BoosterType type, int value) = 0;
    virtual Bullets GetBulletsByGun(BoosterType gun) const = 0;
    /// Unlimited bullets stay unlimited. A count of zero also empties the gun's own count.
    virtual void SetBulletsByGun(BoosterType gun, int value) = 0;
    /// Takes up a gun, or adds hearts or a shield.
    virtual void ApplyBooster(BoosterType type) = 0;
};

/// Stands for the hero whether or not he is in the level. Without him, getters give the last known value
/// and the rest does nothing.
class ICharacterManager : public ServiceAttribute<"App.ICharacterManager"> {
public:
    virtual Vector3 Position() = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual Vector2 Direction() const = 0;
    virtual void SetDirection(Vector2 direction) = 0;
    /// The last one that was set here.
    virtual Vector2 Velocity() const = 0;
    virtual void SetVelocity(Vector2 velocity) = 0;
    /// Null while there is no live hero.
    virtual ICharacter* GetCharacter() = 0;
    virtual IBoosterManager& BoosterManager() = 0;

    /// Puts a new hero where the last one was.
    virtual void Push() = 0;
    virtual void Pop() = 0;
    virtual void Fire() = 0;
    virtual void Jump(bool isPowerJump) = 0;
    /// Moves him back to safe ground, invincible for a while.
    virtual void Revive() = 0;
    virtual void EnableInvincible(float duration) = 0;
};

} // namespace App
