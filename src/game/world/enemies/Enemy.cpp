/*
 * Carries an enemy through one pooled life: configured, begun, stepped, killed and ended. The
 * configuration picks the look and the strategy; each step lets the strategy choose a direction
 * and state, then turns the direction into velocity. Animations and scheduled calls advance the
 * states between steps. Death has two stages: first the enemy is marked as dying and its strategy
 * stops, and later it is killed and goes back to the pool.
 */
#include "game/world/enemies/Enemy.h"

#include "game/world/enemies/ZombieBullet.h"
#include "host/core/Random.h"
#include "host/render/Camera.h"

namespace App {
namespace {

using enum EnemyState;

/// How far below or to the left of the map an enemy is taken out.
constexpr float OutOfMap = -5;
/// Cells from the middle of the view within which an attack is heard.
constexpr float Earshot = 15;
/// Cells a second: the speed of a shot as it leaves the muzzle.
constexpr float BulletPower = 7;

} // namespace

void Enemy::SetConfig(EnemyConfig config) {
    _config = std::move(config);
    // A look is built once for each skin and kept, so an object that is used again only switches
    // layers.
    if (!_guises.contains(_config.skin)) {
        _guises.emplace(_config.skin, _view.buildGuise(GetNode(), _config.skin));
    }
    for (const auto& [skin, guise] : _guises) {
        guise.layer.SetActive(skin == _config.skin);
    }
    // Stays valid when more looks are added, since a map does not move its elements.
    _guise = &_guises.at(_config.skin);
    _speed = _config.speed;
    _view.healthBar.SetMaxHealth(static_cast<float>(_config.health));
}

void Enemy::TakeDamage(float damage, Vector2 force, bool isJumpOnHead) {
    if (_isDying) {
        return;
    }
    // The cast drops the fraction: damage 1.9 takes 1 point, and 0.5 takes none but still shows a
    // hit.
    SetHealth(_health - static_cast<int>(damage));
    _guise->renderer.Hit();
    _audioManager->PlaySound(Shared<Host::Random>().Value() > 0.5f ? Audio::ZombieHit1 : Audio::ZombieHit2);
    Spawn<BloodAnimation>(*_entityManager, GetNode().Position() + Vector3{0, 0.5f, -0.01f});
    if (_health <= 0 && IsAlive()) {
        // Comes before `Die`, which may move the enemy to the FlyBody layer that this call would
        // reset. The velocity is set before it too, because a collapsing kind clears it there.
        SetCanFly(false);
        _view.body.SetVelocity(force);
        Die(isJumpOnHead);
    }
}

void Enemy::SetDirection(Vector2 direction) {
    _direction = direction;
    Move();
    _guise->renderer.SetDirection(direction);
}

void Enemy::SetState(EnemyState state) {
    _state = state;
    // Makes the callback that enters the next state when an animation ends, such as MOVING_UP to
    // UP. The strategies act on those later states.
    const auto thenEnter = [this](EnemyState next) { return [this, next] { SetState(next); }; };
    ZombieRenderer& renderer = _guise->renderer;
    switch (state) {
    case MOVING_UP: renderer.MoveUp(thenEnter(UP)); break;
    case MOVING_DOWN: renderer.MoveDown(thenEnter(DOWN)); break;
    case MOVE_FAST_FORWARD: renderer.Attack(thenEnter(MOVE_FAST_FORWARD_COMPLETE)); break;
    case THROW_WEAPON: {
        const auto& projectile = KindOf(_config.skin).projectile;
        // A kind without a projectile still gets the call, with no delay, because its attack sound
        // is played there.
        _scheduleManager->ScheduleOnce(projectile ? projectile->delay : 0, [this](IScheduleEntry&) { AddBullet(); });
        renderer.Attack(thenEnter(THROW_WEAPON_COMPLETE));
        break;
    }
    default: break;
    }
}

void Enemy::SetCanFly(bool canFly) {
    _canFly = canFly;
    GetNode().SetLayer(canFly ? Layer::FlyBody : Layer::Normal);
    _view.body.SetGravityScale(canFly ? 0 : _originalGravityScale);
}

void Enemy::OnBegin() {
    if (!_config.behaviorStrategy) {
        throw Host::InvalidOperationError("An enemy needs its configuration before it begins");
    }
    // Each life gets its own schedule, dropped in `OnEnd`, so that its calls can be discarded
    // apart from the rest of the level's.
    _scheduleManager = ToManaged(*_levelSchedule);
    _isDying = false;
    GetNode().SetLayer(Layer::Normal);
    // Reported now, so that a boss's bar knows its full length before the first hit.
    SetHealth(_config.health);
    // UpAndDownStrategy answers only to UP and DOWN, so its enemy has to start in MOVING_UP; from
    // MOVE it would never stir.
    const bool lurks = dynamic_cast<const UpAndDownStrategy*>(_config.behaviorStrategy.get()) != nullptr;
    SetDirection({lurks ? 0.0f : -1, 0});
    SetState(lurks ? MOVING_UP : MOVE);
    _guise->renderer.OnBegin();
}

void Enemy::OnEnd() {
    SetCanFly(false);
    _scheduleManager.reset();
    _config.behaviorStrategy->Stop();
}

void Enemy::Step(float delta) {
    if (!IsAlive()) {
        return;
    }
    // A dying enemy is taken out once it falls to y -5, a living one once it passes x -5 on the
    // left.
    if (_isDying ? GetNode().LocalPosition().y <= OutOfMap : Position().x < OutOfMap) {
        Kill();
    } else if (!_isDying) {
        _config.behaviorStrategy->Process(*this, delta);
        // Replaces whatever physics did to the velocity since the last step. Dying enemies skip
        // this, or the throw from the killing hit would be lost.
        Move();
    }
}

void Enemy::SetHealth(int health) {
    _health = health;
    _view.healthBar.SetHealth(static_cast<float>(health));
    // A boss's own bar stays hidden, and observers are told its health instead.
    if (IsBoss()) {
        _view.healthBar.Hide();
        _enemyManager->DispatchEvent(&EnemyObserver::OnBossHealthChanged, health);
    }
}

void Enemy::AddBullet() {
    const EnemyKind& kind = KindOf(_config.skin);
    const Host::Camera* camera = Host::Camera::Main();
    if (kind.attackSound && camera && (camera->GetNode().Position().Xy() - Position()).Length() < Earshot) {
        _audioManager->PlaySound(*kind.attackSound);
    }
    if (!kind.projectile) {
        return;
    }
    const Node& muzzle = *_guise->bulletPos;
    // The angle is mirrored with the muzzle: 30 becomes -30 when the muzzle is on the enemy's
    // right.
    const float angle = muzzle.LocalPosition().x > 0 ? -kind.projectile->angle : kind.projectile->angle;
    _entityManager->CreateEntity<ZombieBullet>([&](ZombieBullet& bullet) {
        bullet.SetAttackDamage(static_cast<float>(_config.damage));
        bullet.SetSkin(kind.projectile->skin);
        bullet.Shoot(muzzle.Position().Xy(), angle, BulletPower);
    });
}

void Enemy::Die(bool isKilledByJumpOnHead) {
    // Set first, so that a further hit is ignored and the death is counted once.
    _isDying = true;
    _config.behaviorStrategy->Stop();
    // The latest end; falling out of the map may come sooner.
    _scheduleManager->ScheduleOnce(DyingTime, [this](IScheduleEntry&) { Kill(); });
    _enemyManager->DispatchEvent(&EnemyObserver::EnemyDie, _config.point);
    if (IsBoss()) {
        _stateManager->Complete();
    }
    Spawn<ExplosionAnimation>(*_entityManager, GetNode().Position() + Vector3{0, 0.9f, -0.01f});
    DropBooster();
    AnimDie(isKilledByJumpOnHead);
    _view.healthBar.Hide();
    _entityManager->CreateEntity<KillEffect>().AnimPoint(_config.point, GetNode().Position());
    _guise->renderer.OnDie();
    if (ICharacter* character = _characterManager->GetCharacter()) {
        character->Smile();
    }
}

void Enemy::DropBooster() {
    // Up to 20 gives Default, 21 to 30 Shield, 31 to 40 Heart, and more gives nothing. The fixed
    // 100 therefore means no drop.
    if (const int roll = _canDropBooster ? Shared<Host::Random>().Range(0, 100) : 100; roll <= 40) {
        const BoosterType type = roll <= 20   ? BoosterType::Default
                                 : roll <= 30 ? BoosterType::Shield
                                              : BoosterType::Heart;
        _mapManager->AddDropBooster(std::nearbyint(Position().x), std::nearbyint(Position().y), type, 0.2f);
    }
}

void Enemy::AnimDie(bool isKilledByJumpOnHead) {
    const EnemyKind& kind = KindOf(_config.skin);
    const bool isSquashed = kind.death == Death::Squashes && isKilledByJumpOnHead;
    // A collapsing kind stops where it is and a squashed one keeps its layer; the others change
    // layer as they are thrown off.
    if (kind.death == Death::Collapses) {
        _view.body.SetVelocity({});
    } else if (!isSquashed) {
        GetNode().SetLayer(Layer::FlyBody);
    }
    _guise->renderer.SetJumpOnMyHead(isSquashed);
    _guise->renderer.SetState(ZombieRenderer::AnimState::DIE);
    // A squash replaces the kind's own death sound, and a kind without one dies silently.
    if (const std::optional<Audio> sound = isSquashed ? Audio::Squash : kind.deathSound) {
        _audioManager->PlaySound(*sound);
    }
}

} // namespace App
