/*
 * Runs the hero: walking, jumping, shooting, taking damage and reaching the end of the level.
 * Triggers wired up in `OnCreate` report contacts, and handlers here turn them into damage or
 * block bumps, while `Step` detects landings, falls and the finish. `_isGrounded` and `_jumpCount`
 * link the moves: a jump changes both, and a landing found in `Step` resets them. `OnBegin` makes
 * the schedules that end invincibility, stun and smile, so it must run before those are started.
 */
#include "game/world/hero/Character.h"

#include "game/world/enemies/ZombieBullet.h"
#include "game/world/hero/Bullets.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Hazards.h"
#include "host/physics/Physics.h"

#include <algorithm>

namespace App {
namespace {

/// Cells a second upwards, a hundredth more than a jump's. It is the second jump of a held one, which
/// rises five and a half cells in all.
constexpr float PowerJumpSpeed = 15.958f;
/// Cells a second upwards off a head: he bounces a cell and a half.
constexpr float StompBounce = 11.06f;
constexpr float StunSeconds = 2;
/// Slower than this, he is neither rising nor falling.
constexpr float StillSpeed = 0.01f;
/// Cells from the map's right edge.
constexpr int FinishLine = 6;

} // namespace

// A direction without a sideways part stops him but leaves `_lastDirection`, so a standing hero
// shoots the way he last faced.
void Character::SetDirection(Vector2 direction) {
    if (direction.x != 0) {
        _lastDirection = direction;
    }
    SetVelocity({direction.x * MoveSpeed, Velocity().y});
    if (direction.y > 0) {
        Jump(false);
    }
    _view.renderer.SetDirection(direction, _isGrounded);
}

// Sets the upward speed rather than adding to it, so a jump in mid-fall loses nothing to the fall.
// Calls past `MaxJump` do nothing until a landing.
void Character::Jump(bool isPowerJump) {
    if (_jumpCount >= MaxJump) {
        return;
    }
    _audioManager->PlaySound(Audio::Jump);
    _isGrounded = false;
    ++_jumpCount;
    SetVerticalVelocity(isPowerJump ? PowerJumpSpeed : JumpPower);
}

void Character::Fire() {
    // Taken first: the last bullet may make him change guns before the shot has left.
    const BoosterType type = GunType();
    const GunConfig config = _view.gun.Config();
    if (!_view.gun.Fire()) {
        return;
    }
    _view.renderer.Fire();
    if (type == BoosterType::Default) {
        _audioManager->PlaySound(Audio::GunDefault);
    }
    const Vector3 muzzle = _view.gun.BulletPosition();
    for (std::size_t index = 0; index < config.angles.size(); ++index) {
        // Mirrors the angle: 10 becomes -10 when he faces left with x of -1, so the shot still
        // rises.
        const Shot shot{type, _lastDirection, static_cast<float>(config.angles[index]) * _lastDirection.x, config.speed,
                        config.damage};
        if (type == BoosterType::Gun4) {
            _entityManager->CreateEntity<LazeBullet>([&](LazeBullet& beam) {
                beam.GetNode().SetParent(GetNode());
                beam.GetNode().SetPosition(muzzle + Vector3{_lastDirection.x * beam.Width() / 2, 0, -0.01f});
                beam.Aim(shot);
            });
        } else {
            Spawn<Bullet>(*_entityManager, muzzle + Vector3{0, config.startY.at(index), -0.05f},
                          [&shot](Bullet& bullet) { bullet.Aim(shot); });
        }
    }
}

void Character::EnableInvincible(float duration) {
    SetInvincible(true);
    // Drops the end of an earlier spell: 5 seconds renewed after 3 last until 8, not 5.
    _scheduleInvincible->Clear();
    _scheduleInvincible->ScheduleOnce(duration, [this](IScheduleEntry&) { SetInvincible(false); });
}

void Character::CollideEnemyHead(Enemy& enemy) {
    // He must be falling; touching a head on the way up does nothing. The bounce leaves
    // `_jumpCount` alone, so it gives no extra jump.
    if (_configManager->CanJumpEnemyHead() && Velocity().y < -StillSpeed) {
        enemy.TakeDamage(1, {}, true);
        _isGrounded = false;
        SetVerticalVelocity(StompBounce);
    }
}

void Character::TakeDamage(int damage) {
    if (!IsAlive() || _isStunning || _invincible) {
        return;
    }
    IBoosterManager& stock = _characterManager->BoosterManager();
    // One source pays the whole damage, the stock before the shop: for 2 with 1 in stock and 3 in
    // the shop, the shop pays 2.
    if (const int hearts = stock.GetStackableBooster(BoosterType::Heart); hearts >= damage) {
        stock.SetStackableBooster(BoosterType::Heart, hearts - damage);
    } else if (_shopBoosterManager->CountBooster(BoosterType::Heart) >= damage) {
        _shopBoosterManager->UseBooster(BoosterType::Heart, damage);
    }
    // Checked after paying, so spending the last heart fails the level at once, without a stun.
    if (stock.GetStackableBooster(BoosterType::Heart) <= 0 &&
        _shopBoosterManager->CountBooster(BoosterType::Heart) <= 0) {
        _stateManager->Fail(FailReason::Killed);
        return;
    }
    _audioManager->PlaySound(Audio::CatHitDame);
    _view.renderer.Hit();
    Stun();
    Spawn<BloodAnimation>(*_entityManager, GetNode().Position() + Vector3{0, 0.8f, -0.01f});
}

void Character::Smile() {
    if (!_view.renderer.IsSmile()) {
        _view.renderer.SetSmile(true);
        _scheduleMood->ScheduleOnce(1, [this](IScheduleEntry&) { _view.renderer.SetSmile(false); });
    }
}

void Character::SetGunType(BoosterType gun) {
    _view.gun.SetType(gun);
    _view.renderer.SetSkin(gun);
}

void Character::OnCreate() {
    StepWith(*this, &Character::Step);
    for (TriggerEntity* trigger : _view.triggers) {
        AnswerContacts(*trigger);
    }
    AnswerBumps(_view.crown);
}

void Character::OnBegin() {
    _scheduleInvincible = ToManaged(*_scheduleManager);
    _scheduleMood = ToManaged(*_scheduleManager);
    SetInvincible(false);
    _isStunning = false;
    _view.renderer.SetCharacterSkin(_characterSkinManager->CurrentSkin());
}

void Character::OnEnd() {
    _audioManager->PlaySound(Audio::CharacterDie);
    Spawn<ExplosionAnimation>(*_entityManager, GetNode().Position() + Vector3{0, 0.9f, -0.01f});
    _scheduleInvincible->Clear();
    _scheduleMood->Clear();
    _view.renderer.SetSmile(false);
}

void Character::Step(float) {
    if (!IsAlive()) {
        return;
    }
    MoveCrown(Velocity().y > StillSpeed);
    // Speed is also near 0 at the top of a jump, so ground must be found below before the jumps
    // are given back.
    if (std::abs(Velocity().y) < 0.1f && !_isGrounded && FindsGround()) {
        _isGrounded = true;
        _jumpCount = 0;
    }
    Node& node = GetNode();
    if (node.Position().y + CharHeight < 0) {
        // Back at 0, he no longer meets the test on the next step, so one fall isn't reported
        // again and again.
        node.SetPosition({node.Position().x, 0, node.Position().z});
        FallOutOfMap();
    }
    if (const Vector3 position = node.Position(); position.x < 1) {
        node.SetPosition({1, position.y, position.z});
    } else if (!_enemyManager->BossSkin() && position.x > static_cast<float>(_mapManager->Width() - FinishLine)) {
        // On a map 100 wide this starts past 94, and not at all once a boss is set.
        SetDirection({});
        _stateManager->Complete();
    }
}

void Character::AnswerContacts(TriggerEntity& trigger) {
    trigger.OnMeeting<Enemy>([this](const Enemy& enemy) {
        if (!enemy.IsDying()) {
            TakeDamage(enemy.Config().damage);
        }
    });
    trigger.OnMeeting<ZombieBullet>(
        [this](const ZombieBullet& shot) { TakeDamage(Host::FloorToInt(shot.AttackDamage())); });
    trigger.OnMeeting<FireBall>([this](const FireBall& ball) { TakeDamage(Host::FloorToInt(ball.AttackDamage())); });
    trigger.OnMeeting<MysteryBlock>([this](MysteryBlock& block) { CollideMysteryBlock(block); });
    trigger.OnMeeting<BrokenBlock>([this](BrokenBlock& block) { CollideBrokenBlock(block); });
}

void Character::AnswerBumps(TriggerEntity& crown) {
    // Letting it out makes a new meeting of a block that it is already under, which is no bump.
    crown.OnMeeting<MysteryBlock>([this](MysteryBlock& block) {
        if (std::ranges::find(_blocksOverHead, &block) == _blocksOverHead.end()) {
            CollideMysteryBlock(block);
        }
    });
    crown.OnMeeting<BrokenBlock>([this](BrokenBlock& block) { CollideBrokenBlock(block); });
}

// Brings out the crown while he rises. Blocks already above are listed only as it comes out, and
// the next step clears the list. The list must be filled before `SetActive`, since `AnswerBumps`
// consults it when the crown's meetings start.
void Character::MoveCrown(bool isOut) {
    _blocksOverHead.clear();
    Node& crown = _view.crown.GetNode();
    if (isOut && !crown.IsActive()) {
        const Rect reach = crown.Get<Host::Collider>().Bounds();
        for (const MysteryBlock* block : _entityManager->FindEntities<MysteryBlock>()) {
            if (block->IsAlive() && block->Underside().Bounds().Overlaps(reach)) {
                _blocksOverHead.push_back(block);
            }
        }
    }
    crown.SetActive(isOut);
}

void Character::CollideMysteryBlock(MysteryBlock& block) {
    if (Velocity().y > StillSpeed) {
        // Stopping him makes the test above fail for a second contact, so one rise bumps one
        // block.
        SetVerticalVelocity(0);
        block.ColliderCharacter();
    }
}

void Character::CollideBrokenBlock(BrokenBlock& block) {
    SetVerticalVelocity(0);
    block.ColliderCharacter();
}

void Character::Stun() {
    _isStunning = true;
    // `Smile` shares this schedule; clearing it mid-stun would leave him stunned until `OnBegin`.
    _scheduleMood->ScheduleOnce(StunSeconds, [this](IScheduleEntry&) { _isStunning = false; });
}

bool Character::FindsGround() const {
    Rect box = _view.collider.Bounds();
    // Lowered by 0.2 and cast 0.1 further, the box finds walls up to 0.3 below him.
    box.y -= 0.2f;
    return Shared<Host::Physics>().CastBoxDown(box, 0.1f, Layer::Wall);
}

void Character::SetInvincible(bool isInvincible) {
    _invincible = isInvincible;
    _view.shieldLayer.SetActive(isInvincible);
}

// Takes all stocked hearts and bypasses `TakeDamage`, so invincibility doesn't save him; shop
// hearts aren't spent.
void Character::FallOutOfMap() {
    _characterManager->BoosterManager().SetStackableBooster(BoosterType::Heart, 0);
    _stateManager->Fail(FailReason::Fall);
}

void CanJumpOnHead::OnTriggerBegin(Host::Collider& other) {
    if (const auto* head = other.GetNode().Find<Head>(); head && head->Owner().IsAlive() && !head->Owner().IsDying()) {
        // This component must sit below a `Character`, which the lookup relies on.
        GetNode().FindAbove<Character>()->CollideEnemyHead(head->Owner());
    }
}

} // namespace App
