#pragma once

#include "game/world/rules/IMapManager.h"
#include "host/physics/Collider.h"
#include "host/render/ParticleSystem.h"
#include "host/tween/Tween.h"

namespace App {

/// A solid cell that the hero can bump from below.
class Block : public Entity {
public:
    virtual void ColliderCharacter() = 0;

protected:
    /// Hurts whoever stands on it.
    void KillAboveEnemy();

    Inject<IMapManager> _mapManager{*this, EntityTag};
    Inject<IEntityManager> _entityManager{*this, EntityTag};
};

class BrokenBlock final : public Block {
public:
    enum class BlockColor { Yellow, Orange };

    struct Look {
        Host::Sprite sprite;
        Host::Sprite shard;
    };

    struct View {
        Host::SpriteRenderer& renderer;
        Host::ParticleSystem& particles;
        std::vector<Host::Collider*> colliders;
        /// By `BlockColor`.
        std::array<Look, 2> looks;
    };

    explicit BrokenBlock(View view) : _view(std::move(view)) {}

    void SetColor(BlockColor color);
    /// Breaks it. It leaves the level when its shards have gone.
    void ColliderCharacter() override;

private:
    void OnCreate() override;
    void OnBegin() override { SetWhole(true); }
    void SetWhole(bool isWhole);

    View _view;
};

class MysteryBlock final : public Block {
public:
    enum class BlockMysteryType { Coin, Heart, Shield, Bone, Star };

    struct View {
        Host::SpriteRenderer& renderer;
        Host::Sprite spriteOn;
        Host::Sprite spriteOff;
        /// The sensor that a head meets from below.
        const Host::Collider& underside;
    };

    explicit MysteryBlock(View view) : _view(std::move(view)) {}

    const Host::Collider& Underside() const { return _view.underside; }

    /// Before it begins, which is when its contents are drawn.
    void SetStar(bool isStar) { _isStar = isStar; }
    BlockMysteryType MysteryType() const { return _mysteryType; }
    /// The bumps that it has left.
    int TimeHit() const { return _timeHit; }
    void ColliderCharacter() override;

private:
    void OnBegin() override;
    void OnEnd() override;
    BlockMysteryType GetItem() const;
    void SetTimeHit(int hits);
    void DropItem();

    View _view;
    Inject<IAudioManager> _audioManager;
    std::vector<Host::Tween> _tweens;
    BlockMysteryType _mysteryType = BlockMysteryType::Coin;
    float _defaultPosY = 0;
    int _timeHit = 0;
    bool _isStar = false;
};

} // namespace App
