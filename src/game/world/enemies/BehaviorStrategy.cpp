/*
 * Steers enemies by polling their state on each step and answering with a new direction or state.
 * The enemy itself moves on from states such as THROW_WEAPON to their COMPLETE form, and the
 * strategies wait for that. A composite runs several on the same enemy in list order, so a state
 * set by one is what the next one sees.
 */
#include "game/world/enemies/BehaviorStrategy.h"

#include "host/core/Log.h"

#include <fmt/core.h>

namespace App {
namespace {

using enum EnemyState;

bool CanFall(const IMapManager& map, int x, int y) {
    return !map.GetTile(x, y - 1);
}

// A breakable block stops an enemy only while its entity is alive; the other kinds do so by tile
// type alone.
bool IsWall(const IMapManager& map, int x, int y) {
    const auto tile = map.GetTile(x, y);
    return tile && (MapHelper::IsMysteryBlock(tile->type) || MapHelper::IsWall(tile->type) ||
                    (MapHelper::IsBreakableBlock(tile->type) && tile->entity && tile->entity->IsAlive()));
}

/// An enemy with a drop behind it too has no room to turn, and stops.
void TurnAtObstacle(const IMapManager& map, IEnemyModel& enemy, float speed, float delta) {
    const Vector2 direction = enemy.Direction();
    const Vector2 position = enemy.Position();
    // Probes one body width ahead, plus this step's travel. At x 5.2, facing right with width 0.8
    // and a step of 0.04, the sum is 6.05, so cell 6 is tested.
    const int x = Host::FloorToInt(position.x + speed * direction.x * delta + direction.x * enemy.Size().x + 0.01f);
    const int y = Host::RoundToInt(position.y);
    if (IsWall(map, x, y) || CanFall(map, x, y)) {
        // Steps back over the enemy's own cell: facing right with the probe at 6, it looks for a
        // drop at 4.
        const bool isStuck = CanFall(map, direction.x > 0 ? x - 2 : x + 2, y);
        enemy.SetDirection(isStuck ? Vector2{} : Vector2{-direction.x, direction.y});
    }
}

} // namespace

void BounceStrategy::Process(IEnemyModel& enemy, float delta) {
    // An attack sets the direction to zero, so the one from the last walking step is put back. It
    // is saved only in MOVE, which keeps the attack's zero out of it.
    if (enemy.State() == THROW_WEAPON_COMPLETE || enemy.State() == MOVE_FAST_FORWARD_COMPLETE) {
        enemy.SetState(MOVE);
        enemy.SetDirection(_lastDirection);
    }
    if (enemy.State() == MOVE) {
        _lastDirection = enemy.Direction();
        TurnAtObstacle(_mapManager, enemy, enemy.Speed(), delta);
    }
}

void CompositeStrategy::Process(IEnemyModel& enemy, float delta) {
    for (const Strategy& item : _items) {
        item->Process(enemy, delta);
    }
}

void CompositeStrategy::Stop() {
    std::ranges::for_each(_items, &IBehaviorStrategy::Stop);
}

void ThrowWeaponStrategy::Process(IEnemyModel& enemy, float delta) {
    _elapsed += delta;
    if (_elapsed >= _attackRate && enemy.State() != THROW_WEAPON) {
        // Subtracting keeps the overshoot: at a rate of 2, an elapsed 2.03 leaves 0.03 towards the
        // next throw.
        _elapsed -= _attackRate;
        enemy.SetDirection({});
        enemy.SetState(THROW_WEAPON);
    }
}

void UpAndDownStrategy::Process(IEnemyModel& enemy, float) {
    // DOWN lasts for many steps, and the flag lets only the first of them start a timer. The
    // callback holds a reference to the enemy, so `Stop` has to clear it before the enemy goes.
    if (enemy.State() == DOWN && !std::exchange(_isWaiting, true)) {
        _schedule->ScheduleOnce(TimeDelayMove, [this, &enemy](IScheduleEntry&) {
            _isWaiting = false;
            enemy.SetState(MOVING_UP);
        });
    } else if (enemy.State() == UP) {
        enemy.SetState(MOVING_DOWN);
    }
}

void FlyOneWayStrategy::Process(IEnemyModel& enemy, float) {
    if (!std::exchange(_initialized, true)) {
        enemy.SetCanFly(true);
        enemy.SetDirection({});
    }
    if (!_isAwake && std::abs(_characterManager.Position().x - enemy.Position().x) < AwakeDistance) {
        _isAwake = true;
        enemy.SetDirection({_direction == Direction::Left ? -1.0f : 1, 0});
    }
}

void FlyTwoWayStrategy::Process(IEnemyModel& enemy, float) {
    const bool isVertical = _direction == Direction::Vertical;
    if (!_startPos) {
        _startPos = enemy.Position();
        enemy.SetDirection({});
        enemy.SetCanFly(true);
        enemy.SetDirection(isVertical ? Vector2{0, -1} : Vector2{-1, 0});
    }
    // It sets off downwards. From a start at y 6 it turns up once below 2, and down again once
    // above 6.
    if (isVertical && enemy.Position().y > _startPos->y) {
        enemy.SetDirection({0, -1});
    } else if (isVertical && enemy.Position().y < _startPos->y - MaxDistance) {
        enemy.SetDirection({0, 1});
    }
}

void MoveFastForwardStrategy::Process(IEnemyModel& enemy, float delta) {
    _elapsed += delta;
    if (_elapsed >= MoveRate && enemy.State() != MOVE_FAST_FORWARD) {
        _elapsed -= MoveRate;
        _remainDelayMoveFast = _delayMoveFast;
        _lastDirection = enemy.Direction();
        enemy.SetDirection({});
        enemy.SetState(MOVE_FAST_FORWARD);
    }
    if (enemy.State() == MOVE_FAST_FORWARD && !_isMovingFast) {
        _remainDelayMoveFast -= delta;
        if (_remainDelayMoveFast <= 0) {
            _isMovingFast = true;
            enemy.SetDirection(_lastDirection);
            Host::Log::Info(fmt::format("==>> MOVE FAST {}", delta));
        }
    }
    // In a composite this has to run before a BounceStrategy, which replaces this state with MOVE.
    // Otherwise the flag stays set and the next stop never turns into a charge.
    if (enemy.State() == MOVE_FAST_FORWARD_COMPLETE) {
        _isMovingFast = false;
        Host::Log::Info("==>> MOVE FAST COMPLETE");
    }
}

void MoveFastForwardStrategy::MoveFastForward(IEnemyModel& enemy, float delta) {
    if (enemy.State() == MOVE_FAST_FORWARD) {
        _lastDirection = enemy.Direction();
        TurnAtObstacle(_mapManager, enemy, 2 * enemy.Speed(), delta);
    }
}

} // namespace App
