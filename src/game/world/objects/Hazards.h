#pragma once

#include "game/common/Variants.h"
#include "game/world/rules/MathUtils.h"
#include "game/world/rules/TriggerEntity.h"

namespace App {

/// Rests below the map, leaps straight up and falls back.
class FireBall final : public Entity {
public:
    enum class SkinBall { Fire, Ice };

    /// Seconds at rest between two leaps.
    static constexpr float DelayShoot = 2.5f;
    /// Cells a second, up out of its rest, and down to it when it begins.
    static constexpr float ShootPower = 14.1f;

    FireBall(Host::Body& body, Variants<SkinBall> looks) : _body(body), _looks(std::move(looks)) {}

    void SetSkin(SkinBall skin) { _looks.Show(skin); }
    float AttackDamage() const { return _attackDamage; }
    void SetAttackDamage(float damage) { _attackDamage = damage; }

    /// The angle is in degrees counter-clockwise from straight up.
    void Shoot(Vector2 position, float angle, float power);

private:
    void OnCreate() override { StepWith(*this, &FireBall::Step); }
    void OnBegin() override;
    void Step(float delta);

    Host::Body& _body;
    Variants<SkinBall> _looks;
    MathUtils::HeadingTimer _heading;
    float _delayShoot = 0;
    float _attackDamage = 0;
};

/// Makes the sensor on its node hurt the hero for as long as he touches it.
class TrapTrigger final : public Component {
    void OnCreate() override;
};

/// Spikes that stand still, a saw that turns or an urchin that swings.
class Trap final : public Entity {
public:
    enum class TrapSkin { Steel, Wood, BigCircle_49, Urchin_51 };
    enum class TypeRotate { NoneRotate, FullCircle, QuadCircle };

    explicit Trap(Variants<TrapSkin> looks) : _looks(std::move(looks)) {}

    void SetSkin(TrapSkin skin) { _looks.Show(skin); }
    /// Also sets the speed that goes with it.
    void SetRotate(TypeRotate type);
    /// Degrees a second for a turn; radians a second of the phase for a swing.
    float RotateSpeed() const { return _rotateSpeed; }
    void SetRotateSpeed(float speed) { _rotateSpeed = speed; }

private:
    void OnCreate() override { StepWith(*this, &Trap::Step); }
    void OnBegin() override { GetNode().SetLocalRotation(0); }
    void Step(float delta);

    Variants<TrapSkin> _looks;
    TypeRotate _rotateType = TypeRotate::NoneRotate;
    float _rotateSpeed = 0;
    float _rotateTime = 0;
};

/// A spiked arm that turns clockwise about its hub.
class RotateTrap final : public Entity {
public:
    enum class RotateTrapSkin { Steel, Wood };

    /// Degrees a second.
    static constexpr float RotateSpeed = 60;

    RotateTrap(std::vector<TriggerEntity*> triggers, Variants<RotateTrapSkin> looks)
        : _triggers(std::move(triggers)), _looks(std::move(looks)) {}

    void SetSkin(RotateTrapSkin skin) { _looks.Show(skin); }

private:
    void OnCreate() override;
    void OnBegin() override { GetNode().SetLocalRotation(0); }
    void Step(float delta);

    std::vector<TriggerEntity*> _triggers;
    Variants<RotateTrapSkin> _looks;
};

} // namespace App
