#pragma once

#include "game/world/rules/ICharacterManager.h"
#include "game/world/rules/IMapManager.h"

namespace App {

enum class EnemyState {
    MOVE,
    JUMP,
    IDLE,
    DIE,
    UP,
    MOVING_UP,
    DOWN,
    MOVING_DOWN,
    THROW_WEAPON,
    THROW_WEAPON_COMPLETE,
    MOVE_FAST_FORWARD,
    MOVE_FAST_FORWARD_COMPLETE,
};

/// An enemy, as its strategy sees it.
class IEnemyModel {
public:
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual Vector2 Direction() const = 0;
    /// Also moves and turns the enemy.
    virtual void SetDirection(Vector2 direction) = 0;
    virtual Vector2 Size() const = 0;
    virtual EnemyState State() const = 0;
    /// Starts the state's animation.
    virtual void SetState(EnemyState state) = 0;
    virtual bool CanFly() const = 0;
    virtual void SetCanFly(bool canFly) = 0;

protected:
    ~IEnemyModel() = default;
};

/// How one enemy moves and attacks. It never moves the enemy itself, only sets its direction and state.
class IBehaviorStrategy {
public:
    virtual ~IBehaviorStrategy() = default;

    virtual void Process(IEnemyModel& enemy, float delta) = 0;
    /// Its enemy is dying or has left the level, and must not be touched again.
    virtual void Stop() {}
};

using Strategy = std::unique_ptr<IBehaviorStrategy>;

/// Walks, and turns back at walls and ledges.
class BounceStrategy final : public IBehaviorStrategy {
public:
    explicit BounceStrategy(const IMapManager& mapManager) : _mapManager(mapManager) {}

    void Process(IEnemyModel& enemy, float delta) override;

private:
    const IMapManager& _mapManager;
    Vector2 _lastDirection;
};

class CompositeStrategy final : public IBehaviorStrategy {
public:
    explicit CompositeStrategy(std::vector<Strategy> items) : _items(std::move(items)) {}

    void Process(IEnemyModel& enemy, float delta) override;
    void Stop() override;

private:
    std::vector<Strategy> _items;
};

/// Stops to attack every `attackRate` seconds.
class ThrowWeaponStrategy final : public IBehaviorStrategy {
public:
    explicit ThrowWeaponStrategy(float attackRate) : _attackRate(attackRate) {}

    void Process(IEnemyModel& enemy, float delta) override;

private:
    float _attackRate;
    float _elapsed = 0;
};

/// Rises out of a well, sinks at once, and waits below.
class UpAndDownStrategy final : public IBehaviorStrategy {
public:
    /// Seconds that it waits below before it rises again.
    static constexpr float TimeDelayMove = 2.6f;

    explicit UpAndDownStrategy(IScheduleManager& scheduleManager) : _schedule(ToManaged(scheduleManager)) {}

    void Process(IEnemyModel& enemy, float delta) override;
    void Stop() override { _schedule->Clear(); }

private:
    std::unique_ptr<IScheduleManager> _schedule;
    bool _isWaiting = false;
};

/// Hovers until the hero comes near, then flies straight on.
class FlyOneWayStrategy final : public IBehaviorStrategy {
public:
    enum class Direction { Left, Right };

    /// Cells, across, between it and the hero at which it sets off.
    static constexpr float AwakeDistance = 15;

    FlyOneWayStrategy(ICharacterManager& characterManager, Direction direction)
        : _characterManager(characterManager), _direction(direction) {}

    void Process(IEnemyModel& enemy, float delta) override;

private:
    ICharacterManager& _characterManager;
    Direction _direction;
    bool _initialized = false;
    bool _isAwake = false;
};

/// Upright, moves between its start and a little below; sideways, it only sets off to the left.
class FlyTwoWayStrategy final : public IBehaviorStrategy {
public:
    enum class Direction { Vertical, Horizontal };

    /// Cells below its start at which an upright one turns back up.
    static constexpr float MaxDistance = 4;

    explicit FlyTwoWayStrategy(Direction direction) : _direction(direction) {}

    void Process(IEnemyModel& enemy, float delta) override;

private:
    Direction _direction;
    std::optional<Vector2> _startPos;
};

/// Stops now and then, and charges after `delayMoveFast` seconds.
class MoveFastForwardStrategy final : public IBehaviorStrategy {
public:
    /// Seconds from one stop to the next; one that falls due during a charge waits for its end.
    static constexpr float MoveRate = 3;

    MoveFastForwardStrategy(const IMapManager& mapManager, float delayMoveFast)
        : _mapManager(mapManager), _delayMoveFast(delayMoveFast) {}

    void Process(IEnemyModel& enemy, float delta) override;
    /// Turns a charging enemy back at walls and ledges.
    void MoveFastForward(IEnemyModel& enemy, float delta);

private:
    const IMapManager& _mapManager;
    float _delayMoveFast;
    float _elapsed = 0;
    float _remainDelayMoveFast = 0;
    Vector2 _lastDirection;
    bool _isMovingFast = false;
};

} // namespace App
