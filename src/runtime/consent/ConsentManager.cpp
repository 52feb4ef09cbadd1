/*
 * Passes the ad SDK's start to the initializer, which supplies the task that callers await.
 */
#include "runtime/consent/ConsentManager.h"

#include "host/sdk/AdSdk.h"

namespace Vantrel {

Task<> AppLovinConsentManager::Initialize() {
    return _initializer.Run([this] { return Start(); });
}

Task<> AppLovinConsentManager::Start() {
    co_await Shared<Host::AdSdk>().Start();
}

} // namespace Vantrel
