#pragma once

#include "game/common/Variants.h"
#include "game/world/rules/IMapManager.h"
#include "game/world/rules/TriggerEntity.h"

namespace App {

/// How a bullet or a beam leaves the gun.
struct Shot {
    BoosterType gun = BoosterType::Default;
    Vector2 direction;
    /// Degrees.
    float angle = 0;
    float speed = 0;
    float damage = 0;
};

/// Flies straight until it meets an enemy or a wall, then bounces off and falls.
class Bullet final : public Entity, public Host::IContactListener {
public:
    static constexpr float MaxDistance = 16;
    static constexpr float DyingTime = 1.8f;

    struct View {
        Host::Body& body;
        Host::Collider& collider;
        Node& renderer;
        Variants<BoosterType> looks;
    };

    explicit Bullet(View view) : _view(std::move(view)) {}

    void Aim(const Shot& shot);
    bool IsDying() const { return _isDying; }

private:
    void OnCreate() override { StepWith(*this, &Bullet::Step); }
    void OnBegin() override;
    void OnTriggerBegin(Host::Collider& other) override;
    void Step(float delta);
    void SetDying(bool isDying);

    View _view;
    Inject<IEntityManager> _entityManager{*this, EntityTag};
    Inject<IMapManager> _mapManager{*this, EntityTag};
    Shot _shot;
    float _startPosX = 0;
    float _remainDyeTime = 0;
    bool _isDying = false;
};

/// A flash of the laser, which hurts each enemy in it once.
class LazeBullet final : public Entity {
public:
    static constexpr float LifeTime = 0.1f;

    LazeBullet(TriggerEntity& trigger, Node& renderer, float width)
        : _trigger(trigger), _renderer(renderer), _width(width) {}

    /// Its length.
    float Width() const { return _width; }
    void Aim(const Shot& shot);

private:
    void OnCreate() override;
    void OnBegin() override;
    void Step(float delta);

    TriggerEntity& _trigger;
    Node& _renderer;
    float _width;
    Shot _shot;
    std::vector<const Entity*> _victims;
    float _elapsed = 0;
};

} // namespace App
