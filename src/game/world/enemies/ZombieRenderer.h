#pragma once

#include "game/world/enemies/EnemyCatalogue.h"
#include "game/world/rules/SkeletonAnimHelper.h"
#include "game/world/rules/WorldVocabulary.h"
#include "host/tween/Tween.h"

namespace App {

/// Plays the animations of one kind of enemy, and a boss's sounds from their events.
class ZombieRenderer final : public Component {
public:
    enum class AnimState { IDLE, MOVE, DIE };

    /// Only a spider has a thread.
    ZombieRenderer(EnemySkin skin, SkeletonAnimHelper& animHelper, Node* spiderTail)
        : _kind(KindOf(skin)), _animHelper(animHelper), _spiderTail(spiderTail) {}

    void SetState(AnimState state);
    void SetDirection(Vector2 direction);
    /// Squashed flat, or not.
    void SetJumpOnMyHead(bool isSquashed);

    void MoveUp(std::function<void()> complete) {
        _animHelper.PlayAnimByName(_kind.moveUp, false, std::move(complete));
    }
    void MoveDown(std::function<void()> complete) {
        _animHelper.PlayAnimByName(_kind.moveDown, false, std::move(complete));
    }
    /// The kind's next attack.
    void Attack(std::function<void()> complete);
    void Hit();

    void OnBegin();
    void OnDie();

private:
    void OnFrame(float delta) override { _bossBreathTimeRemaining = std::max(0.0f, _bossBreathTimeRemaining - delta); }
    std::size_t NextAttack() const;
    void ListenTo(Host::TrackEntry* entry);
    void OnUserDefinedEvent(const std::string& name);

    const EnemyKind& _kind;
    SkeletonAnimHelper& _animHelper;
    Node* _spiderTail;
    Inject<IAudioManager> _audioManager;
    AnimState _animState = AnimState::IDLE;
    Host::Tween _tween;
    std::size_t _attackCount = 0;
    float _bossBreathTimeRemaining = 0;
};

} // namespace App
