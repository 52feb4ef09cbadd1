/*
 * Runs one full-screen ad through its bridge and passes the answers on as observer events and log
 * lines. Initialize has to come first: until then a load is refused and a show ends with
 * NotInitialized.
 */
#include "runtime/ads/FullScreenAd.h"

#include "runtime/core/EnumNames.h"

#include <fmt/core.h>

namespace Vantrel {

void BaseFullScreenAd::Initialize() {
    _bridge->Initialize();
    _isInitialized = true;
}

Task<bool> BaseFullScreenAd::Load() {
    if (!_isInitialized) {
        // Refused without an event or a log line, so only the caller learns of it.
        co_return false;
    }
    const AdLoadResult answer = co_await _bridge->Load();
    if (answer.isLoaded) {
        DispatchEvent(&AdObserver::OnLoaded);
    } else {
        _logManager->Log("message=" + answer.message);
        DispatchEvent(&AdObserver::OnFailedToLoad, answer.message);
    }
    co_return answer.isLoaded;
}

Task<AdOutcome> BaseFullScreenAd::Show() {
    const AdOutcome outcome = co_await ShowInternal();
    _logManager->Log(fmt::format("result={0} message={1}", EnumName(outcome.result), outcome.message));
    co_return outcome;
}

Task<AdOutcome> BaseFullScreenAd::ShowInternal() {
    // Tested before the loaded state, so an ad that was never initialized answers NotInitialized,
    // not NotLoaded.
    if (!_isInitialized) {
        co_return AdOutcome{AdResult::NotInitialized, NoAdsMessage};
    }
    if (!IsLoaded()) {
        co_return AdOutcome{AdResult::NotLoaded, NoAdsMessage};
    }
    co_return co_await _bridge->Show();
}

} // namespace Vantrel
