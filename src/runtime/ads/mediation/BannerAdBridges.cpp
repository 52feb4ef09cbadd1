/*
 * Drives the network's banner and rectangle views: creation, placement, size and load answers.
 * Initialize has to run before a view is placed or shown, since it creates the view.
 */
#include "runtime/ads/mediation/BannerAdBridges.h"

#include "host/device/Screen.h"

namespace Vantrel {

using Host::AdEdge;
using Host::AdSdk;

AppLovinViewAdBridge::~AppLovinViewAdBridge() {
    // The network may be gone before this bridge, so the handle is tested first.
    if (AdSdk* sdk = _sdk.Get()) {
        sdk->DestroyView(_unit);
    }
}

void AppLovinViewAdBridge::Initialize(LoadCallback loadCallback) {
    Host::AdEvents& events = _sdk->Events(_unit.kind);
    // Connected before CreateView, so that the first answer is not missed. Flag and position are
    // set before the callback, which may read them.
    events.Loaded.Connect(*this, [this, loadCallback] {
        _isLoaded = true;
        _position = _sdk->ViewLayout(_unit).Min() * _sdk->Density();
        loadCallback({true});
    });
    events.LoadFailed.Connect(*this, [loadCallback](const std::string& message) { loadCallback({false, message}); });
    _sdk->CreateView(_unit, AdEdge::Bottom);
}

void AppLovinViewAdBridge::SetPosition(AdPosition position) {
    if (position != AdPosition::Top && position != AdPosition::Bottom) {
        throw Host::ArgumentOutOfRangeError("position");
    }
    _sdk->PlaceView(_unit, position == AdPosition::Top ? AdEdge::Top : AdEdge::Bottom);
}

void AppLovinBannerAdBridge::Initialize(LoadCallback loadCallback) {
    // First, because the options below apply to the view that the base creates.
    AppLovinViewAdBridge::Initialize(std::move(loadCallback));
    Sdk().SetViewOption(Unit(), AdSdk::AdaptiveOption, _isAdaptive ? "true" : "false");
    if (!_isAdaptive) {
        Sdk().SetViewWidth(Unit(), AdSdk::PhoneBannerSize.x);
    }
}

Vector2 AppLovinBannerAdBridge::Size() const {
    if (_isAdaptive) {
        // The screen's width is used as it is; only the height is scaled, so 50 at a density of 3
        // gives 150.
        return {Shared<Host::Screen>().Size().x, Sdk().AdaptiveBannerHeight() * Sdk().Density()};
    }
    return (Sdk().IsTablet() ? AdSdk::TabletBannerSize : AdSdk::PhoneBannerSize) * Sdk().Density();
}

} // namespace Vantrel
