#pragma once

#include "game/common/Variants.h"
#include "game/world/enemies/EnemyCatalogue.h"
#include "game/world/rules/IMapManager.h"
#include "game/world/rules/MathUtils.h"
#include "host/physics/Body.h"

namespace App {

/// What an enemy throws. It flies through walls, and through the hero after it has hurt him.
class ZombieBullet final : public Entity {
public:
    static constexpr float MaxDistance = 12;

    ZombieBullet(Host::Body& body, Variants<BulletSkin> looks) : _body(body), _looks(std::move(looks)) {}

    float AttackDamage() const { return _attackDamage; }
    void SetAttackDamage(float damage) { _attackDamage = damage; }
    void SetSkin(BulletSkin skin);
    bool IsNoGravity() const { return _skin >= BulletSkin::Robot && _skin <= BulletSkin::Penguin; }
    bool IsStatic() const { return _body.Type() == Host::BodyType::Kinematic; }
    void SetStatic(bool isStatic) { _body.SetType(isStatic ? Host::BodyType::Kinematic : Host::BodyType::Dynamic); }

    /// The angle is in degrees counter-clockwise from straight up.
    void Shoot(Vector2 position, float angle, float power);

private:
    void OnCreate() override;
    void OnBegin() override { _heading.Reset(); }
    void OnEnd() override { _body.SetVelocity({}); }
    void Step(float delta);

    Host::Body& _body;
    Variants<BulletSkin> _looks;
    Inject<IMapManager> _mapManager{*this, EntityTag};
    MathUtils::HeadingTimer _heading;
    BulletSkin _skin = BulletSkin::Blue;
    float _startPosX = 0;
    float _attackDamage = 0;
};

} // namespace App
