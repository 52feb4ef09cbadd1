/*
 * Plays a skeleton's animations by logical id, dresses it in a mix of its skins and, on request,
 * advances it at a fixed interval. `FindConfig` turns an id into a track and an animation name for
 * both playing and clearing. Skins and an interval given before `OnCreate` are only stored;
 * `OnCreate` applies them and sets `_initialized`, after which the setters act at once.
 */
#include "runtime/animation/SpineAnimationRenderer.h"

namespace Vantrel {
namespace {

std::vector<std::string> NamesIn(const auto& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.name);
    }
    return names;
}

} // namespace

void SpineAnimationUpdater::SetUpdateInterval(float interval) {
    // The skeleton must stop animating by itself, or time would pass twice. The zero step brings
    // its pose up to date, and clearing the schedule first keeps an earlier interval from running
    // beside the new one.
    _animation.SetEnabled(false);
    ForceUpdate(0);
    _scheduleManager.Clear();
    _scheduleManager.Schedule(interval, [this, interval](IScheduleEntry&) { ForceUpdate(interval); });
}

void SpineAnimationRenderer::SetSkinName(std::string skin) {
    if (std::exchange(_settings.skin, std::move(skin)) != _settings.skin && _initialized) {
        ApplySkin();
    }
}

void SpineAnimationRenderer::SetSkins(std::vector<std::string> skins) {
    if (std::exchange(_settings.skins, std::move(skins)) != _settings.skins && _initialized) {
        ApplySkin();
    }
}

std::vector<std::string> SpineAnimationRenderer::AvailableSkins() const {
    return NamesIn(_animation.Data().skins);
}

std::vector<std::string> SpineAnimationRenderer::AvailableAnimations() const {
    return NamesIn(_animation.Data().animations);
}

void SpineAnimationRenderer::SetDirection(std::optional<MoveDirection> direction) {
    if (direction == MoveDirection::Left || direction == MoveDirection::Right) {
        SetFlippedX(direction == MoveDirection::Left);
    }
}

bool SpineAnimationRenderer::PlayAnimation(const std::string& id, std::function<void()> callback) {
    const Config* entry = FindConfig(id);
    if (!entry) {
        return false;
    }
    // The callback belongs to this one play: it is set on the entry that `SetAnimation` returns.
    const auto played = _animation.SetAnimation(entry->config.track, entry->animation, entry->config.isLoop);
    played->onComplete = std::move(callback);
    // With an interval set, the new pose would otherwise wait for the next scheduled step; a zero
    // step shows it without moving time.
    if (_interval) {
        ForceUpdate();
    }
    return true;
}

bool SpineAnimationRenderer::ClearAnimation(const std::string& id) {
    const Config* entry = FindConfig(id);
    if (!entry) {
        return false;
    }
    _animation.ClearTrack(entry->config.track);
    if (_interval) {
        ForceUpdate();
    }
    return true;
}

void SpineAnimationRenderer::SetUpdateInterval(float interval) {
    _interval = interval;
    if (_initialized) {
        _updater.SetUpdateInterval(interval);
    }
}

void SpineAnimationRenderer::SetFlippedX(bool flipped) {
    // Only the sign changes, so the size of the scale survives. With a scale of 2, flipped gives
    // -2; if `isReversedX` is set as well, the two cancel out and it stays 2.
    _animation.SetScaleX(std::copysign(_animation.ScaleX(), flipped != _settings.isReversedX ? -1.0f : 1.0f));
}

void SpineAnimationRenderer::OnCreate() {
    // Names that could not be applied are dropped, so `Skins` does not report a look that the
    // skeleton never took.
    if (!ApplySkin()) {
        _settings.skins.clear();
    }
    if (_interval) {
        _updater.SetUpdateInterval(*_interval);
    }
    _initialized = true;
}

bool SpineAnimationRenderer::ApplySkin() {
    // The single name is taken out even when `skins` already has entries; it is then discarded.
    if (std::string single = std::exchange(_settings.skin, {}); !single.empty() && _settings.skins.empty()) {
        _settings.skins = {std::move(single)};
    }
    if (_settings.skins.empty()) {
        return false;
    }
    // The mix is built apart from the skeleton, so an unknown name halfway through leaves no
    // half-dressed result.
    Host::Skin mixed{.name = "_mixed-skin"};
    for (const std::string& name : _settings.skins) {
        const Host::Skin* skin = _animation.Data().FindSkin(name);
        if (!skin) {
            return false;
        }
        mixed.Add(*skin);
    }
    _animation.SetSkin(std::move(mixed));
    ForceUpdate();
    return true;
}

// Gives the first entry with this id, or null. The pointer leads into `_settings.configs` and
// holds only while that vector is unchanged.
const SpineAnimationRenderer::Config* SpineAnimationRenderer::FindConfig(const std::string& id) const {
    const auto found = std::ranges::find(_settings.configs, id, [](const Config& entry) { return entry.config.id; });
    return found == _settings.configs.end() ? nullptr : &*found;
}

} // namespace Vantrel
