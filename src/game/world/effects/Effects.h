#pragma once

#include "game/world/rules/SkeletonAnimHelper.h"
#include "game/world/rules/WorldVocabulary.h"
#include "host/render/ParticleSystem.h"
#include "host/tween/Tween.h"

// Short-lived entities that are only for show, and go back to their pool by themselves.
namespace App {

class ExplosionAnimation final : public Entity {
public:
    explicit ExplosionAnimation(SkeletonAnimHelper& animHelper) : _animHelper(animHelper) {}

    /// For this use only.
    void SetScaleAnim(Vector2 scale) { GetNode().SetLocalScale(scale); }

private:
    void OnBegin() override;
    void OnEnd() override { SetScaleAnim({1, 1}); }

    SkeletonAnimHelper& _animHelper;
};

/// The stars that fly from whoever is hit.
class BloodAnimation final : public Entity {
public:
    /// Seconds from the hit until the stars go back to their pool.
    static constexpr float Dur = 2;

    explicit BloodAnimation(Host::ParticleSystem& particle) : _particle(particle) {}

private:
    void OnCreate() override { StepWith(*this, &BloodAnimation::Step); }
    void OnBegin() override;
    void Step(float delta);

    Host::ParticleSystem& _particle;
    float _elapsed = 0;
};

class FxCollectGold final : public Entity {
public:
    explicit FxCollectGold(Host::ParticleSystem& particle) : _particle(particle) {}

private:
    void OnBegin() override;
    void OnEnd() override { _scheduleAutoKill.reset(); }

    Host::ParticleSystem& _particle;
    Inject<IScheduleManager> _scheduleManager{*this, EntityTag};
    std::unique_ptr<IScheduleManager> _scheduleAutoKill;
};

/// Makes a number hop to `target`, fading in and out, and then hides it.
Host::Tween FloatPoints(Host::TextRenderer& label, int point, Vector3 target, float duration);

/// The points for a kill.
class KillEffect final : public Entity {
public:
    /// Seconds that the points take to hop, fade and go.
    static constexpr float DUR_EFFECT_KILLED = 1.6f;

    explicit KillEffect(Host::TextRenderer& pointTxt) : _pointTxt(pointTxt) {}

    /// For no points it shows nothing and ends at once.
    void AnimPoint(int point, Vector3 position);

private:
    void OnEnd() override { _tween.Kill(); }

    Host::TextRenderer& _pointTxt;
    Host::Tween _tween;
};

} // namespace App
