#pragma once

#include "game/world/enemies/EnemyManager.h"
#include "game/world/enemies/HealthBar.h"
#include "game/world/enemies/ZombieRenderer.h"
#include "game/world/rules/StateManager.h"
#include "host/physics/Collider.h"

#include <map>

namespace App {

/// Every enemy and boss. Its configuration, set before it begins, makes it one kind.
class Enemy final : public Entity, private IEnemyModel {
public:
    static constexpr float DyingTime = 2;

    /// One kind's look and sensors, all under one child of the enemy.
    struct Guise {
        Node& layer;
        ZombieRenderer& renderer;
        /// Where its projectiles start; null for a kind that has none.
        Node* bulletPos;
        /// The box that bullets hit.
        const Host::Collider& body;
    };

    struct View {
        Host::Body& body;
        Host::Collider& collider;
        HealthBar& healthBar;
        /// Called when this object first plays a kind, so that none carries all twenty-five.
        std::function<Guise(Node& enemy, EnemySkin skin)> buildGuise;
    };

    explicit Enemy(View view) : _view(std::move(view)), _originalGravityScale(_view.body.GravityScale()) {}

    const EnemyConfig& Config() const { return _config; }
    void SetConfig(EnemyConfig config);
    bool IsBoss() const { return App::IsBoss(_config.skin); }
    int Health() const { return _health; }
    /// It is in its death animation, and neither hurts nor can be hurt.
    bool IsDying() const { return _isDying; }
    void SetCanDropBooster(bool canDrop) { _canDropBooster = canDrop; }
    /// Around the part of it that bullets hit, in the world.
    Rect Bounds() const { return _guise ? _guise->body.Bounds() : _view.collider.Bounds(); }
    Vector2 Direction() const override { return _direction; }
    EnemyState State() const override { return _state; }

    /// The force is the velocity that a killing hit throws it off with.
    void TakeDamage(float damage, Vector2 force, bool isJumpOnHead);

private:
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    Vector2 Position() const override { return GetNode().Position().Xy(); }
    void SetPosition(Vector2 position) override { GetNode().SetLocalPosition(WithDepth(position)); }
    void SetDirection(Vector2 direction) override;
    Vector2 Size() const override { return _view.collider.Bounds().Size(); }
    void SetState(EnemyState state) override;
    bool CanFly() const override { return _canFly; }
    void SetCanFly(bool canFly) override;

    void OnCreate() override { StepWith(*this, &Enemy::Step); }
    void OnBegin() override;
    void OnEnd() override;
    void Step(float delta);
    void Move() { _view.body.SetVelocity(_direction.Normalized() * _speed); }
    void SetHealth(int health);
    void AddBullet();
    void Die(bool isKilledByJumpOnHead);
    void DropBooster();
    void AnimDie(bool isKilledByJumpOnHead);

    View _view;
    Inject<IAudioManager> _audioManager;
    Inject<ICharacterManager> _characterManager{*this, EntityTag};
    Inject<IEnemyManager> _enemyManager{*this, EntityTag};
    Inject<IEntityManager> _entityManager{*this, EntityTag};
    Inject<IMapManager> _mapManager{*this, EntityTag};
    Inject<IStateManager> _stateManager{*this, EntityTag};
    Inject<IScheduleManager> _levelSchedule{*this, EntityTag};
    std::unique_ptr<IScheduleManager> _scheduleManager;
    std::map<EnemySkin, Guise> _guises;
    const Guise* _guise = nullptr;
    EnemyConfig _config;
    EnemyState _state = EnemyState::MOVE;
    Vector2 _direction;
    float _originalGravityScale;
    float _speed = 0;
    int _health = 0;
    bool _canFly = false;
    bool _canDropBooster = false;
    bool _isDying = false;
};

/// Marks the sensor on which an enemy can be stomped.
class Head final : public Component {
public:
    Enemy& Owner() const { return *GetNode().FindAbove<Enemy>(); }
};

} // namespace App
