/*
 * Puts a pause check in front of a wrapped manager's full-screen ads, and a message behind a
 * rewarded ad that was not completed.
 */
#include "runtime/ads/ExtendAdsManager.h"

#include "host/core/Clock.h"
#include "runtime/dialogs/InfoDialog.h"
#include "runtime/dialogs/PopUp.h"

namespace Vantrel {

ExtendAdsManager::ExtendAdsManager(std::shared_ptr<IAdsManager> adsManager,
                                   std::shared_ptr<IDialogManager> dialogManager,
                                   std::shared_ptr<IPopUpManager> popUpManager, float capDuration, bool showPopUp)
    : _adsManager(std::move(adsManager)),
      _dialogManager(std::move(dialogManager)),
      _popUpManager(std::move(popUpManager)),
      _capDuration(capDuration),
      _showPopUp(showPopUp) {}

Task<AdOutcome> ExtendAdsManager::ShowFullScreenAd(AdFormat format) {
    const auto& clock = Shared<Host::Clock>();
    // No ad is capped before the first completed one. With a pause of 30 and a completion at 100,
    // a request at 129 is capped and one at 130 goes through.
    if (IsInterruptingFormat(format) && _lastFullScreenAd && clock.Time() - *_lastFullScreenAd < _capDuration) {
        co_return AdOutcome{AdResult::Capped, CappedMessage};
    }
    const AdOutcome outcome = co_await _adsManager->ShowFullScreenAd(format);
    if (outcome.IsCompleted()) {
        // Read after the show, so the pause counts from its end.
        _lastFullScreenAd = clock.Time();
    } else if (_showPopUp && format == AdFormat::Rewarded) {
        if (outcome.result == AdResult::NotLoaded) {
            _popUpManager->Show(outcome.message);
        } else {
            // The caller gets the outcome only after this wait; the pop-up above is not awaited.
            co_await ShowInfoDialog(*_dialogManager, outcome.message);
        }
    }
    co_return outcome;
}

} // namespace Vantrel
