#pragma once

#include "host/skeleton/Skeleton.h"
#include "runtime/animation/IAnimationRenderer.h"
#include "runtime/schedule/ScheduleManager.h"

namespace Vantrel {

/// What a logical animation is, whichever skeleton plays it.
struct ScriptableSpineAnimationConfig {
    std::string id;
    bool isLoop = false;
    int track = 0;
};

/// Leaves a skeleton to animate by itself until it is given an interval; there is no way back.
class SpineAnimationUpdater final : public IAnimationUpdater {
public:
    explicit SpineAnimationUpdater(Host::Skeleton& animation) : _animation(animation) {}

    void SetUpdateInterval(float interval) override;
    /// Takes at most one step a call, so long deltas make the skeleton fall behind.
    void ProcessUpdate(float delta) override { _scheduleManager.ProcessUpdate(delta); }
    void ForceUpdate(float delta) { _animation.Advance(delta); }

private:
    Host::Skeleton& _animation;
    ScheduleManager _scheduleManager;
};

/// Plays a skeleton's animations under logical ids, and dresses it in a combination of its skins.
class SpineAnimationRenderer final : public Component, public IAnimationRenderer {
public:
    struct Config {
        ScriptableSpineAnimationConfig config;
        /// Its name in the skeleton.
        std::string animation;
    };

    struct Settings {
        /// The art faces left.
        bool isReversedX = false;
        std::string skin;
        std::vector<std::string> skins;
        std::vector<Config> configs;
    };

    SpineAnimationRenderer(Host::Skeleton& animation, Settings settings)
        : _animation(animation), _settings(std::move(settings)), _updater(animation) {}

    /// Empty once the renderer has been created: the name moves into `Skins`.
    const std::string& Skin() const { return _settings.skin; }
    /// Counts only while `Skins` is empty.
    void SetSkinName(std::string skin);
    const std::vector<std::string>& Skins() const { return _settings.skins; }
    /// Laid over each other in order. With an unknown name among them, the skeleton stays as it is.
    void SetSkins(std::vector<std::string> skins);

    std::vector<std::string> AvailableSkins() const;
    std::vector<std::string> AvailableAnimations() const;

    /// This renderer has no skin ids, and always answers false.
    bool SetSkin(const std::string&) override { return false; }
    void SetDirection(std::optional<MoveDirection> direction) override;
    bool PlayAnimation(const std::string& id, std::function<void()> callback) override;
    bool ClearAnimation(const std::string& id) override;
    void SetUpdateInterval(float interval) override;
    void ProcessUpdate(float delta) override { _updater.ProcessUpdate(delta); }

    void SetFlippedX(bool flipped);
    void ForceUpdate() { _updater.ForceUpdate(0); }

private:
    void OnCreate() override;
    bool ApplySkin();
    const Config* FindConfig(const std::string& id) const;

    Host::Skeleton& _animation;
    Settings _settings;
    SpineAnimationUpdater _updater;
    std::optional<float> _interval;
    bool _initialized = false;
};

} // namespace Vantrel
