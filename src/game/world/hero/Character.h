#pragma once

#include "game/world/enemies/Enemy.h"
#include "game/world/hero/CharacterRenderer.h"
#include "game/world/hero/Gun.h"
#include "game/world/rules/ConfigManager.h"
#include "game/world/rules/TriggerEntity.h"

namespace App {

class BrokenBlock;
class MysteryBlock;

/// The hero.
class Character final : public ICharacter {
public:
    /// Jumps between landings.
    static constexpr int MaxJump = 2;
    /// Cells a second.
    static constexpr float MoveSpeed = 6.1f;
    /// Cells a second upwards: a tapped jump is three cells high.
    static constexpr float JumpPower = 15.8f;
    /// Cells that his feet may drop below the map's bottom before he counts as fallen out of it: a margin under
    /// the map, not his height.
    static constexpr float CharHeight = 2;

    struct View {
        Host::Body& body;
        Host::Collider& collider;
        CharacterRenderer& renderer;
        Gun& gun;
        Node& shieldLayer;
        /// What enemies, projectiles and blocks meet.
        std::vector<TriggerEntity*> triggers;
        /// The one over his head, which bumps blocks. It is only out while he rises.
        TriggerEntity& crown;
    };

    explicit Character(View view) : _view(std::move(view)) {}

    void SetDirection(Vector2 direction);
    Vector2 Velocity() const override { return _view.body.Velocity(); }
    void SetVelocity(Vector2 velocity) { _view.body.SetVelocity(velocity); }
    bool IsGrounded() const override { return _isGrounded; }
    /// Jumps of his own since he last stood, the double jump's among them; a bounce off a head is none.
    int JumpCount() const { return _jumpCount; }
    /// For two seconds after a hit.
    bool IsStunning() const { return _isStunning; }
    bool IsInvincible() const { return _invincible; }

    void Jump(bool isPowerJump);
    void Fire();
    /// A new call replaces the pending end.
    void EnableInvincible(float duration);
    /// A stomp, if he is falling.
    void CollideEnemyHead(Enemy& enemy);

    void TakeDamage(int damage) override;
    void Smile() override;
    BoosterType GunType() const override { return _view.gun.Type(); }
    void SetGunType(BoosterType gun) override;

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnd() override;
    void Step(float delta);
    void AnswerContacts(TriggerEntity& trigger);
    void AnswerBumps(TriggerEntity& crown);
    /// Takes the crown in or lets it out for the coming step.
    void MoveCrown(bool isOut);
    void CollideMysteryBlock(MysteryBlock& block);
    void CollideBrokenBlock(BrokenBlock& block);
    void Stun();
    bool FindsGround() const;
    void SetVerticalVelocity(float speed) { SetVelocity({Velocity().x, speed}); }
    void SetInvincible(bool isInvincible);
    void FallOutOfMap();

    View _view;
    Inject<IAudioManager> _audioManager;
    Inject<IShopBoosterManager> _shopBoosterManager;
    Inject<ICharacterSkinManager> _characterSkinManager;
    Inject<ICharacterManager> _characterManager{*this, EntityTag};
    Inject<IConfigManager> _configManager{*this, EntityTag};
    Inject<IEnemyManager> _enemyManager{*this, EntityTag};
    Inject<IEntityManager> _entityManager{*this, EntityTag};
    Inject<IMapManager> _mapManager{*this, EntityTag};
    Inject<IScheduleManager> _scheduleManager{*this, EntityTag};
    Inject<IStateManager> _stateManager{*this, EntityTag};
    std::unique_ptr<IScheduleManager> _scheduleInvincible;
    /// For the ends of the stun and of the smile.
    std::unique_ptr<IScheduleManager> _scheduleMood;
    /// His facing: the last direction that pointed sideways.
    Vector2 _lastDirection{1, 0};
    /// Those that the crown is under as it comes out, for that step: a head that has not left a block since it
    /// bumped it, or that a block has come down on, has no bump in it as he jumps.
    std::vector<const MysteryBlock*> _blocksOverHead;
    int _jumpCount = 0;
    bool _isGrounded = false;
    bool _isStunning = false;
    bool _invincible = false;
};

/// The sensor at the hero's feet.
class CanJumpOnHead final : public Component, public Host::IContactListener {
    /// Only when the contact begins: feet that met a head on the way up have no stomp left for the way down.
    void OnTriggerBegin(Host::Collider& other) override;
};

} // namespace App
