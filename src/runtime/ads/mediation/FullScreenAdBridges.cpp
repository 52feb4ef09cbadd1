/*
 * Turns the network's events into the results that Load and Show wait for. Each call installs a
 * fresh completion source, starts the network and waits until a handler connected by Initialize
 * completes it. Initialize must therefore come first.
 */
#include "runtime/ads/mediation/FullScreenAdBridges.h"

#include "host/async/Timers.h"

namespace Vantrel {

void AppLovinFullScreenAdBridge::Initialize() {
    Host::AdEvents& events = _sdk.Events(_unit.kind);
    events.Loaded.Connect(*this, [this] { _load.Complete(AdLoadResult{true}); });
    events.LoadFailed.Connect(*this,
                              [this](const std::string& message) { _load.Complete(AdLoadResult{false, message}); });
    events.Displayed.Connect(*this, [this] { _isRewarded = false; });
    events.DisplayFailed.Connect(
        *this, [this](const std::string& message) { _display.Complete(AdOutcome{AdResult::Failed, message}); });
    events.RewardEarned.Connect(*this, [this] { _isRewarded = true; });
    // Conclude gets its own copy of the source, so a show that replaces `_display` during the wait
    // does not receive this outcome.
    events.Hidden.Connect(*this, [this] { Conclude(_display).Detach(); });
}

Task<AdLoadResult> AppLovinFullScreenAdBridge::Load() {
    _load = {};
    // Taken before the network starts, so even an immediate answer reaches this call.
    const Task<AdLoadResult> answer = _load.GetTask();
    co_await _amazonAdLoader->Load();
    _sdk.Load(_unit);
    co_return co_await answer;
}

Task<AdOutcome> AppLovinFullScreenAdBridge::Show() {
    _display = {};
    // Here too, or an ad that closes without ever displaying would pay the last one's reward again.
    _isRewarded = false;
    const Task<AdOutcome> outcome = _display.GetTask();
    _sdk.Show(_unit);
    co_return co_await outcome;
}

Task<> AppLovinFullScreenAdBridge::Conclude(CompletionSource<AdOutcome> display) {
    if (_rewardWaitingDuration) {
        co_await Host::Delay(*_rewardWaitingDuration);
    }
    // Without a waiting duration, closing is enough. With 0.1, a reward that comes 0.05 seconds
    // after closing still gives Completed; none gives Canceled.
    const bool isCompleted = !_rewardWaitingDuration || _isRewarded;
    display.Complete(isCompleted ? AdOutcome{AdResult::Completed} : AdOutcome{AdResult::Canceled, "Canceled"});
}

} // namespace Vantrel
