/*
 * Turns screens, ads and clicks into calls on an analytics manager. Scene and dialog tracking add
 * a ScreenTracker to the node, which pushes its screen and later pops it. Ads and clicks become
 * events with fixed names and keys, sent through the free LogEvent.
 */
#include "runtime/analytics/IAnalyticsManager.h"

#include "runtime/core/EnumNames.h"
#include "runtime/dialogs/Dialog.h"

#include <fmt/format.h>

namespace Vantrel {
namespace {

struct FormatNames {
    AdFormat format;
    const char* name;
    const char* conversion;
};

// TrackAd searches this table, and throws for a format that has no entry.
constexpr std::array FullScreenFormats{
    FormatNames{AdFormat::AppOpen, "app_open", "conv_app_open_completed"},
    FormatNames{AdFormat::Interstitial, "interstitial", "conv_interstitial_completed"},
    FormatNames{AdFormat::RewardedInterstitial, "rewarded_interstitial", "conv_interstitial_rewarded_completed"},
    FormatNames{AdFormat::Rewarded, "rewarded", "conv_rewarded_completed"},
};

// By `AdResult`.
constexpr std::array ResultNames{"not_configured", "not_initialized", "not_loaded", "canceled",
                                 "completed",      "capped",          "failed"};

/// Holds one screen on the manager's stack, no longer than its node lives.
class ScreenTracker final : public Component {
public:
    ScreenTracker(IAnalyticsManager& manager, std::string screenName)
        : _manager(&manager), _screenName(std::move(screenName)) {}

    void Push() {
        _isPushed = true;
        _manager->PushScreen(_screenName);
    }

    // Pop disposes the observer after the first hide, so a later showing of the same dialog pushes
    // nothing.
    void Follow(Dialog& dialog) {
        _handle.AddObserver(dialog, {.OnWillShow = [this] { Push(); }, .OnDidHide = [this] { Pop(); }});
    }

private:
    void OnDestroy() override { Pop(); }

    void Pop() {
        // The flag is cleared first, so a second call leaves the stack alone, as when a dialog
        // hides and its node is then destroyed. The handle is tested because the manager may be
        // gone by then.
        if (std::exchange(_isPushed, false) && _manager) {
            _manager->PopScreen();
        }
        _handle.Dispose();
    }

    Handle<IAnalyticsManager> _manager;
    std::string _screenName;
    ObserverHandle _handle;
    bool _isPushed = false;
};

} // namespace

// Takes the parameters by value, since the manager writes its global ones into the object it is
// given and the caller's must stay as it was.
void LogEvent(IAnalyticsManager& manager, const std::string& name, AnalyticsParameters parameters) {
    manager.LogEvent(name, parameters);
}

void TrackScene(IAnalyticsManager& manager, Component& behaviour, const std::string& screenName) {
    behaviour.GetNode().Add<ScreenTracker>(manager, screenName).Push();
}

void TrackDialog(IAnalyticsManager& manager, Dialog& dialog, const std::string& screenName) {
    dialog.GetNode().Add<ScreenTracker>(manager, screenName).Follow(dialog);
}

void TrackAd(IAnalyticsManager& manager, AdFormat format, AdResult result, const std::string& message) {
    const auto* names = std::ranges::find(FullScreenFormats, format, &FormatNames::format);
    if (names == FullScreenFormats.end()) {
        throw Host::ArgumentOutOfRangeError("format", fmt::format("{} is no full-screen format", EnumName(format)));
    }
    // An unsigned index lets one comparison catch both ends: a negative result would wrap to a
    // huge number.
    const auto resultIndex = static_cast<std::size_t>(result);
    if (resultIndex >= ResultNames.size()) {
        throw Host::ArgumentOutOfRangeError({});
    }
    // A completed rewarded ad logs two events: "conv_rewarded_completed" with no parameters of its
    // own, then "track_ad" with the format "rewarded", the result and the message.
    if (result == AdResult::Completed) {
        LogEvent(manager, names->conversion);
    }
    LogEvent(manager, AnalyticsConst::EventTrackAd,
             {{AnalyticsConst::ParameterAdFormat, names->name},
              {AnalyticsConst::ParameterAdResult, ResultNames[resultIndex]},
              {AnalyticsConst::ParameterAdMessage, message}});
}

void TrackClick(IAnalyticsManager& manager, const std::string& buttonName) {
    LogEvent(manager, AnalyticsConst::EventTrackClick, {{AnalyticsConst::ParameterButton, buttonName}});
}

} // namespace Vantrel
