/*
 * Moves the hero's bullets, times his laser flashes and passes their damage to enemies. `Aim`
 * stores the shot, which the later steps and hits read. A bullet is carried by its step, and its
 * first hit turns it into a loose body for `DyingTime`; a laser flash only waits out `LifeTime`.
 */
#include "game/world/hero/Bullets.h"

#include "game/world/enemies/Enemy.h"
#include "game/world/objects/Scenery.h"

namespace App {
namespace {

void TurnPicture(Node& picture, const Shot& shot) {
    picture.SetLocalScale({shot.direction.x > 0 ? 1.0f : -1, 1});
    picture.SetLocalRotation(shot.angle);
}

void Hurt(Enemy& enemy, const Shot& shot) {
    enemy.TakeDamage(shot.damage, {shot.direction.x, 8}, false);
}

} // namespace

void Bullet::Aim(const Shot& shot) {
    _shot = shot;
    TurnPicture(_view.renderer, shot);
    _view.looks.Show(shot.gun);
}

void Bullet::OnBegin() {
    _startPosX = GetNode().Position().x;
    _remainDyeTime = DyingTime;
    SetDying(false);
}

void Bullet::OnTriggerBegin(Host::Collider& other) {
    auto* enemy = TriggerEntity::OwnerOf<Enemy>(other);
    const Host::Body* body = other.AttachedBody();
    // A bullet that is already dying stops here, so touching two enemies hurts only the first.
    if (!IsAlive() || _isDying || !(enemy || (body && body->GetNode().Find<Wall>()))) {
        return;
    }
    Spawn<ExplosionAnimation>(*_entityManager, GetNode().Position() + Vector3{0, 0, -0.01f}).SetScaleAnim({0.7f, 0.7f});
    SetDying(true);
    if (enemy) {
        Hurt(*enemy, _shot);
    }
}

void Bullet::Step(float delta) {
    const Vector3 position = GetNode().LocalPosition();
    if (position.x < 0 || position.x > static_cast<float>(_mapManager->Width()) || position.y < 0 ||
        position.y > static_cast<float>(_mapManager->Height()) || std::abs(position.x - _startPosX) > MaxDistance) {
        Kill();
        return;
    }
    GetNode().SetLocalPosition(position +
                               WithDepth(Vector2{_shot.direction.x * _shot.speed * delta, 0}.Rotated(_shot.angle)));
    // The time runs only after a hit; in flight it stays at `DyingTime`, so it can't end the
    // bullet.
    _remainDyeTime -= _isDying ? delta : 0;
    if (_remainDyeTime <= 0) {
        Kill();
    }
}

// Switches between flying and falling. At speed 10, a level shot's body gets 13.5 backwards while
// `Step` still adds 10 forwards, so it rebounds at 3.5.
void Bullet::SetDying(bool isDying) {
    _isDying = isDying;
    GetNode().SetLayer(isDying ? Layer::DeadHeroProjectile : Layer::HeroProjectile);
    _view.collider.SetKind(isDying ? Host::Collider::Kind::Solid : Host::Collider::Kind::Trigger);
    _view.body.SetType(isDying ? Host::BodyType::Dynamic : Host::BodyType::Kinematic);
    // The step goes on carrying it forward, so the body must go back faster than that.
    _view.body.SetVelocity(isDying ? _shot.direction * _shot.speed * -1.35f : Vector2{});
}

void LazeBullet::Aim(const Shot& shot) {
    _shot = shot;
    TurnPicture(_renderer, shot);
}

void LazeBullet::OnCreate() {
    StepWith(*this, &LazeBullet::Step);
    _trigger.OnMeeting<Enemy>([this](Enemy& enemy) {
        // If the same enemy meets the beam again within one flash, the list keeps it from being
        // hurt twice.
        if (std::ranges::find(_victims, &enemy) == _victims.end()) {
            _victims.push_back(&enemy);
            Hurt(enemy, _shot);
        }
    });
}

void LazeBullet::OnBegin() {
    _elapsed = 0;
    _victims.clear();
}

void LazeBullet::Step(float delta) {
    _elapsed += delta;
    if (_elapsed >= LifeTime) {
        Kill();
    }
}

} // namespace App
