/*
 * Moves the level's hazards and passes their touch on to the hero as damage. The fireball is
 * driven by its body's velocity and a countdown at rest, while the traps set their node's rotation
 * directly from the step time.
 */
#include "game/world/objects/Hazards.h"

#include "game/world/rules/ICharacterManager.h"
#include "host/core/Log.h"

namespace App {

void FireBall::Shoot(Vector2 position, float angle, float power) {
    GetNode().SetLocalPosition(WithDepth(position, -0.01f));
    GetNode().SetLocalRotation(angle);
    // Turns straight up by the angle: 0 gives (0, power), and 180 gives (0, -power), which is how
    // a ball begins.
    _body.SetVelocity(Vector2{0, 1}.Rotated(angle) * power);
}

void FireBall::OnBegin() {
    _heading.Reset();
    _delayShoot = DelayShoot;
    Shoot(GetNode().LocalPosition().Xy(), 180, ShootPower);
}

void FireBall::Step(float delta) {
    constexpr float RestingY = -1;
    _heading.Advance(delta);
    if (const Vector3 position = GetNode().LocalPosition(); position.y <= RestingY) {
        // Repeated on each step at rest, so the ball stays put until the 2.5 seconds have run out.
        _body.SetVelocity({});
        _delayShoot -= delta;
        if (_delayShoot <= 0) {
            _delayShoot = DelayShoot;
            // Starts from the resting height itself, so however far the fall overshot, the next
            // leap is as high as the last.
            Shoot({position.x, RestingY}, 0, ShootPower);
            return;
        }
    }
    _heading.TurnIfDue(GetNode(), _body.Velocity());
}

void TrapTrigger::OnCreate() {
    GetNode().Get<TriggerEntity>().WhileTouching<ICharacter>([](ICharacter& character) {
        character.TakeDamage(1);
        Host::Log::Info("Va cham character");
    });
}

void Trap::SetRotate(TypeRotate type) {
    _rotateType = type;
    if (type != TypeRotate::NoneRotate) {
        // Overwrites the speed, so a custom SetRotateSpeed has to come after this call.
        _rotateSpeed = type == TypeRotate::FullCircle ? 60 : 3;
    }
}

void Trap::Step(float delta) {
    constexpr float SwingDegrees = 45;
    if (_rotateType == TypeRotate::QuadCircle) {
        _rotateTime += delta;
        // The angle comes from the total time, not from the last angle, so the swing cannot drift.
        // At speed 3 it reaches 45 degrees after about 0.52 seconds, when the phase is 1.57.
        GetNode().SetLocalRotation(SwingDegrees * std::sin(_rotateTime * _rotateSpeed));
    } else if (_rotateType == TypeRotate::FullCircle) {
        // Wraps to keep the angle small: 359.5 plus a step of 1.2 becomes 0.7.
        GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _rotateSpeed * delta, 360.0f));
    }
}

void RotateTrap::OnCreate() {
    SetSkin(RotateTrapSkin::Steel);
    StepWith(*this, &RotateTrap::Step);
    for (TriggerEntity* trigger : _triggers) {
        trigger->WhileTouching<ICharacter>([](ICharacter& character) { character.TakeDamage(1); });
    }
}

void RotateTrap::Step(float delta) {
    // The remainder keeps its sign, so this angle runs down from 0 towards -360 and wraps: -360.7
    // becomes -0.7.
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() - RotateSpeed * delta, 360.0f));
}

} // namespace App
