#pragma once

#include "game/world/enemies/BehaviorStrategy.h"

namespace App {

/// One enemy's numbers, with strategies of its own.
struct EnemyConfig {
    EnemySkin skin = EnemySkin::Frog;
    int health = 1;
    /// Units a second.
    float speed = 0;
    /// What its touch or its projectile takes from the hero.
    int damage = 1;
    int point = 0;
    Strategy behaviorStrategy;
};

struct EnemyObserver {
    std::function<void(int point)> EnemyDie;
    std::function<void(int health)> OnBossHealthChanged;
};

class IEnemyManager : public ServiceAttribute<"App.IEnemyManager">, public Vantrel::IObserverManager<EnemyObserver> {
public:
    virtual EnemyConfig CreateConfig(EnemySkin skin) const = 0;
    /// Set once the level has a boss.
    virtual std::optional<EnemySkin> BossSkin() const = 0;
    virtual void SetBossSkin(EnemySkin skin) = 0;
};

class DefaultEnemyManager final : public Vantrel::ObserverManager<EnemyObserver, IEnemyManager> {
public:
    DefaultEnemyManager(std::shared_ptr<ICharacterManager> characterManager, std::shared_ptr<IMapManager> mapManager,
                        std::shared_ptr<IScheduleManager> scheduleManager);

    EnemyConfig CreateConfig(EnemySkin skin) const override;
    std::optional<EnemySkin> BossSkin() const override { return _bossSkin; }
    void SetBossSkin(EnemySkin skin) override { _bossSkin = skin; }

private:
    Strategy CreateThrower(float attackRate) const;

    std::shared_ptr<ICharacterManager> _characterManager;
    std::shared_ptr<IMapManager> _mapManager;
    std::shared_ptr<IScheduleManager> _scheduleManager;
    std::optional<EnemySkin> _bossSkin;
};

} // namespace App
