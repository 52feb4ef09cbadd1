#pragma once

#include "game/common/Audio.h"
#include "game/common/Kinds.h"
#include "game/common/Vocabulary.h"
#include "host/tween/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "runtime/ads/IAdsManager.h"
#include "runtime/analytics/IAnalyticsManager.h"
#include "runtime/audio/IAudioManager.h"
#include "runtime/dialogs/Dialog.h"
#include "runtime/log/ILogManager.h"
#include "runtime/store/IStoreManager.h"

#include <optional>

namespace App {

using Host::Button;
using Host::Image;
using Host::Label;
using Caller = std::source_location;

constexpr auto GoldId = "gold";

inline std::string DialogPath(std::string_view name) {
    return "Prefabs/UI/" + std::string(name);
}

/// What screens, dialogs and pages all do, over the global services. It is a member of a component under a
/// canvas, and its flows end with that component.
class ScreenKit final : public Host::Object {
public:
    explicit ScreenKit(Component& owner) : _owner(owner) {}

    Vantrel::IAdsManager& Ads() const { return *_adsManager; }
    Vantrel::IAnalyticsManager& Analytics() const { return *_analyticsManager; }
    Vantrel::IAudioManager& Sound() const { return *_audioManager; }
    Vantrel::IStoreManager& Store() const { return *_storeManager; }

    void Log(std::string_view message = {}, Caller caller = Caller::current()) const {
        _logManager->Log(message, caller);
    }
    void Play(Audio sound) const { _audioManager->PlaySound(sound); }
    void TrackClick(const std::string& name) const { Vantrel::TrackClick(Analytics(), name); }
    void LogEvent(const std::string& name) const { Vantrel::LogEvent(Analytics(), name); }
    /// Logs the handler, tracks the click unless it has no name, and plays the click.
    void Press(const std::string& clickName, Caller caller = Caller::current()) const;

    int Gold() const { return Store().GetBalance(GoldId); }
    void AddGold(int amount) const { Store().AddBalance(GoldId, amount); }
    /// Takes nothing when there is too little.
    bool TryPay(int price) const { return TryRemoveBalance(Store(), GoldId, price); }
    /// The same, but says so when there is too little.
    bool PayOrRefuse(int price);

    /// Puts a dialog under the canvas, not yet shown.
    template <class T>
    T& Create() const {
        return Instantiate(DialogPath(T::Name)).template Get<T>();
    }

    /// How long a flow waits for a message box.
    enum class Until { Shown, Closed };

    Task<> ShowMessage(std::string text, Until until = Until::Shown);
    /// True if it was watched to its end; otherwise the player is told why not.
    Task<bool> PlayRewardedAd(Until until = Until::Shown);
    /// Five stars lead to the store page, fewer to a feedback mail.
    Task<> AskForRating();
    /// The stars given, or none when the player closed the dialog.
    Task<std::optional<int>> AskForStars();
    /// The store page, or the feedback mail.
    Task<> FollowRating(int stars);
    /// Completes at once while there is a network.
    Task<> RequireNetwork();

private:
    Node& Instantiate(const std::string& path) const;

    Component& _owner;
    Inject<Vantrel::IAdsManager> _adsManager;
    Inject<Vantrel::IAnalyticsManager> _analyticsManager;
    Inject<Vantrel::IAudioManager> _audioManager;
    Inject<Vantrel::ILogManager> _logManager;
    Inject<Vantrel::IStoreManager> _storeManager;
};

bool IsOnline();

/// Opens the outside address that the settings hold under links/NAME.
void OpenLink(const std::string& name);

/// Shows a dialog and waits until it has gone.
Task<> Run(Vantrel::Dialog& dialog);

/// The same, for its result.
template <class T>
// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<T> Ask(Vantrel::ResultDialog<T>& dialog) {
    co_await Run(dialog);
    co_return dialog.Result();
}

/// Makes a button breathe for as long as it lives.
Host::Tween Pulse(Node& layer, float scale, float outSeconds, float backSeconds);

/// Shows the first `count` of the nodes and hides the rest.
void ShowFirst(const std::vector<Node*>& nodes, int count);

} // namespace App
