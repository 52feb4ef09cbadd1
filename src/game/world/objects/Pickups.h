#pragma once

#include "game/world/rules/IMapManager.h"
#include "game/world/rules/SkeletonAnimHelper.h"
#include "game/world/rules/StateManager.h"
#include "game/world/rules/TriggerEntity.h"
#include "host/tween/Tween.h"

namespace App {

class Coin final : public Entity {
public:
    explicit Coin(TriggerEntity& trigger) : _trigger(trigger) {}

    /// A coin thrown out of a block cannot be picked up; it collects itself. For this use only.
    void MarkSpawned() { _isSpawn = true; }
    /// Without a sound.
    void CollectCoinBlock();

private:
    void OnCreate() override;
    void OnBegin() override { _isSpawn = false; }

    TriggerEntity& _trigger;
    Inject<IAudioManager> _audioManager;
    Inject<IEntityManager> _entityManager{*this, EntityTag};
    Inject<IStateManager> _stateManager{*this, EntityTag};
    bool _isSpawn = false;
};

/// A heart, shield, star or gun that lies in the level.
class DropBooster final : public Entity {
public:
    DropBooster(TriggerEntity& trigger, SkeletonAnimHelper& animHelper) : _trigger(trigger), _animHelper(animHelper) {}

    BoosterType Type() const { return _type; }
    void SetType(BoosterType type);
    /// Seconds after which it comes back once taken; 0 for never. For this use only.
    float RespawnTime() const { return _respawnTime; }
    void SetRespawnTime(float seconds) { _respawnTime = seconds; }

    /// One hop on the spot, that high.
    void AnimDropItem(float power);

private:
    void OnCreate() override;
    void OnEnd() override;
    void Collect();

    TriggerEntity& _trigger;
    SkeletonAnimHelper& _animHelper;
    Inject<IAudioManager> _audioManager;
    Inject<ICharacterManager> _characterManager{*this, EntityTag};
    Inject<IMapManager> _mapManager{*this, EntityTag};
    BoosterType _type = BoosterType::Default;
    float _respawnTime = 0;
    /// Where it lies when it is not hopping.
    std::optional<Vector3> _restingPlace;
    Host::Tween _tween;
};

} // namespace App
