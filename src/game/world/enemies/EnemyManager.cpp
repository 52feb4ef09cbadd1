/*
 * Turns a catalogue row into the settings of one enemy, with a movement strategy picked by the
 * row's gait. Each call builds new strategies, so two enemies don't share one. The strategies are
 * built from references to the managers held here, which this object's shared pointers keep alive.
 */
#include "game/world/enemies/EnemyManager.h"

#include "game/world/enemies/EnemyCatalogue.h"

namespace App {

DefaultEnemyManager::DefaultEnemyManager(std::shared_ptr<ICharacterManager> characterManager,
                                         std::shared_ptr<IMapManager> mapManager,
                                         std::shared_ptr<IScheduleManager> scheduleManager)
    : _characterManager(std::move(characterManager)),
      _mapManager(std::move(mapManager)),
      _scheduleManager(std::move(scheduleManager)) {}

EnemyConfig DefaultEnemyManager::CreateConfig(EnemySkin skin) const {
    const EnemyKind& kind = KindOf(skin);
    EnemyConfig config{.skin = skin, .health = kind.health, .speed = kind.speed, .point = kind.point};
    switch (kind.gait) {
    case Gait::Walks:
        // Only walkers look at the attack rate: Frog has 0 and just bounces, while Pig has 3 and
        // gets the composite that also attacks. `damage` isn't set, so it stays 1.
        config.behaviorStrategy =
            kind.attackRate > 0 ? CreateThrower(kind.attackRate) : std::make_unique<BounceStrategy>(*_mapManager);
        break;
    case Gait::Lurks: config.behaviorStrategy = std::make_unique<UpAndDownStrategy>(*_scheduleManager); break;
    case Gait::Flies:
        config.behaviorStrategy =
            std::make_unique<FlyOneWayStrategy>(*_characterManager, FlyOneWayStrategy::Direction::Left);
        break;
    case Gait::Dangles:
        config.behaviorStrategy = std::make_unique<FlyTwoWayStrategy>(FlyTwoWayStrategy::Direction::Vertical);
        break;
    }
    return config;
}

Strategy DefaultEnemyManager::CreateThrower(float attackRate) const {
    // The walk comes first, so that it has saved its direction when an attack stops the enemy.
    std::vector<Strategy> items;
    items.push_back(std::make_unique<BounceStrategy>(*_mapManager));
    items.push_back(std::make_unique<ThrowWeaponStrategy>(attackRate));
    return std::make_unique<CompositeStrategy>(std::move(items));
}

} // namespace App
