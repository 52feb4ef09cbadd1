/*
 * Plays pooled effects that end themselves: by an animation's callback, a step counter, a
 * scheduled call or the end of a tween. Each starts afresh when it begins, as the same object is
 * used again.
 */
#include "game/world/effects/Effects.h"

namespace App {

void ExplosionAnimation::OnBegin() {
    _animHelper.PlayAnimByName("Explosion", false, [this] { Kill(); });
}

void BloodAnimation::OnBegin() {
    // Left over from the last use, the count would end the effect on its first step.
    _elapsed = 0;
    _particle.Play();
}

void BloodAnimation::Step(float delta) {
    _elapsed += delta;
    if (_elapsed >= Dur) {
        Kill();
    }
}

void FxCollectGold::OnBegin() {
    _particle.Play();
    _scheduleAutoKill = ToManaged(*_scheduleManager);
    _scheduleAutoKill->ScheduleOnce(1.5f, [this](IScheduleEntry&) { Kill(); });
}

Host::Tween FloatPoints(Host::TextRenderer& label, int point, Vector3 target, float duration) {
    Node& node = label.GetNode();
    node.SetActive(true);
    node.SetLocalPosition({});
    label.SetText(std::to_string(point));
    label.SetColor(label.GetColor().WithAlpha(0));
    // For a duration of 1.6 the label fades in until 0.8 and out from 0.8 to 1.6, during one hop.
    return Host::Tween(label)
        .Then(JumpTo(node, target, 0.7f, duration))
        .Join(FadeTo(label, 1, duration / 2))
        .Join(FadeTo(label, 0, duration / 2), duration / 2)
        .Call([&node] { node.SetActive(false); });
}

void KillEffect::AnimPoint(int point, Vector3 position) {
    if (point == 0) {
        Kill();
        return;
    }
    GetNode().SetPosition(position);
    _tween.Kill();
    _tween = FloatPoints(_pointTxt, point, {-0.25f, 1, 0}, DUR_EFFECT_KILLED).Call([this] { Kill(); });
}

} // namespace App
