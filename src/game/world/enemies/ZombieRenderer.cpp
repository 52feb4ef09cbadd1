/*
 * Maps an enemy's states, attacks and hits to the animation names in its catalogue row. Boss
 * animations also send named events back, which pick the sounds; `Attack` advances the counter by
 * which both the next animation and the attack sounds are chosen.
 */
#include "game/world/enemies/ZombieRenderer.h"

#include "game/common/Constant.h"

namespace App {

void ZombieRenderer::SetState(AnimState state) {
    // Repeating a state changes nothing, so calling `SetDirection` again doesn't restart the walk.
    if (std::exchange(_animState, state) == state) {
        return;
    }
    const bool isDying = state == AnimState::DIE;
    Host::TrackEntry* entry = _animHelper.PlayAnimByName(isDying ? _kind.die : _kind.move, !isDying);
    if (state == AnimState::MOVE) {
        ListenTo(entry);
    }
}

void ZombieRenderer::SetDirection(Vector2 direction) {
    SetState(direction.x != 0 ? AnimState::MOVE : AnimState::IDLE);
    _animHelper.SetDirection(direction);
}

void ZombieRenderer::SetJumpOnMyHead(bool isSquashed) {
    GetNode().SetLocalScale({1, isSquashed ? 0.4f : 1});
}

void ZombieRenderer::Attack(std::function<void()> complete) {
    const std::string_view name = _kind.attacks.at(NextAttack());
    // Counted before the animation's events arrive, so they see the other index: DinosaurBoss
    // plays "Attack 01" at count 0, then its attack events take `bossSounds[1]` at count 1.
    ++_attackCount;
    ListenTo(_animHelper.PlayAnimByName(name, false, std::move(complete)));
}

void ZombieRenderer::Hit() {
    Host::Skeleton& skeleton = _animHelper.Animation();
    // An earlier flash would otherwise restore the colour in the middle of this one.
    _tween.Kill();
    skeleton.SetColor({0.7f, 0.3f, 0.3f, 0.3f});
    _tween = Host::Tween(*this).Wait(0.14f).Call([&skeleton] { skeleton.SetColor({}); });
}

void ZombieRenderer::OnBegin() {
    if (_spiderTail) {
        _spiderTail->SetActive(true);
    }
    SetJumpOnMyHead(false);
}

void ZombieRenderer::OnDie() {
    if (_spiderTail) {
        _spiderTail->SetActive(false);
    }
}

std::size_t ZombieRenderer::NextAttack() const {
    return _kind.attacks[1].empty() ? 0 : _attackCount % 2;
}

void ZombieRenderer::ListenTo(Host::TrackEntry* entry) {
    if (entry && IsBoss(_kind.skin)) {
        entry->onEvent = [this](const std::string& name) { OnUserDefinedEvent(name); };
    }
}

void ZombieRenderer::OnUserDefinedEvent(const std::string& name) {
    if ((name == "Attack" || name == "Attack 01" || name == "Attack 02") && _kind.bossSounds) {
        _audioManager->PlaySound(_kind.bossSounds->at(NextAttack()));
    } else if ((name == "Breath" || name == "zzz" || name == "zz") && _bossBreathTimeRemaining <= 0) {
        // One breath blocks further breath sounds until `OnFrame` has counted this down to 0.
        _bossBreathTimeRemaining = Constant::INTERVAL_SFX_BOSS_BREATH;
        _audioManager->PlaySound(Audio::BossBreath);
    } else if (name == "Rock Fall") {
        _audioManager->PlaySound(Audio::BearFallDown);
    }
}

} // namespace App
