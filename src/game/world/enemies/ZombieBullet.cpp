/*
 * Launches an enemy's shot and ends it once it leaves the map or goes more than `MaxDistance`
 * sideways from its start.
 */
#include "game/world/enemies/ZombieBullet.h"

namespace App {

void ZombieBullet::SetSkin(BulletSkin skin) {
    _skin = skin;
    _looks.Show(skin);
}

void ZombieBullet::Shoot(Vector2 position, float angle, float power) {
    GetNode().SetLocalPosition(WithDepth(position, -0.01f));
    GetNode().SetLocalRotation(angle);
    _startPosX = GetNode().Position().x;
    SetStatic(false);
    // An angle of 90 turns straight up into straight left, so the velocity is (-power, 0).
    _body.SetVelocity(Vector2{0, 1}.Rotated(angle) * power);
    _body.SetGravityScale(IsNoGravity() ? 0 : 1);
}

void ZombieBullet::OnCreate() {
    SetSkin(BulletSkin::Blue);
    StepWith(*this, &ZombieBullet::Step);
}

void ZombieBullet::Step(float delta) {
    _heading.Advance(delta);
    const Vector3 position = GetNode().Position();
    // The top edge alone has a margin: a shot may climb 3 units above the map.
    if (position.x < 0 || position.x > static_cast<float>(_mapManager->Width()) || position.y < 0 ||
        position.y > static_cast<float>(_mapManager->Height() + 3) || std::abs(position.x - _startPosX) > MaxDistance) {
        Kill();
    } else if (!IsStatic()) {
        _heading.TurnIfDue(GetNode(), _body.Velocity());
    }
}

} // namespace App
