/*
 * Recomputes the height of a node's rectangle whenever the banner loads or changes visibility.
 */
#include "runtime/ads/BannerAdLayer.h"

#include "host/ui/Canvas.h"

namespace Vantrel {

void BannerAdLayer::OnCreate() {
    const auto onChanged = [this](AdFormat format, auto...) {
        if (format == AdFormat::Banner) {
            UpdateDisplay();
        }
    };
    _handle.AddObserver(*_adsManager, {.OnLoaded = onChanged, .OnVisibilityChanged = onChanged});
    // The banner may have loaded before this observer was added, and that event will not come
    // again.
    UpdateDisplay();
}

void BannerAdLayer::UpdateDisplay() {
    const bool needsRoom =
        _updateMode == UpdateMode::Always || (IsBannerAdLoaded(*_adsManager) && IsBannerAdVisible(*_adsManager));
    const auto* canvas = GetNode().FindAbove<Host::Canvas>();
    auto& rect = GetNode().Get<Host::UiRect>();
    // Keeps the width; without a canvas above the node the height is 0.
    rect.SetSize({rect.Size().x, needsRoom && canvas ? GetBannerAdSize(*_adsManager, *canvas).y : 0});
}

} // namespace Vantrel
