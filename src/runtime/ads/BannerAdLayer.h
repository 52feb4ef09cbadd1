#pragma once

#include "runtime/ads/IAdsManager.h"
#include "runtime/services/Inject.h"

namespace Vantrel {

/// Keeps its node's rectangle as high as the banner, so that a layout leaves room for it.
class BannerAdLayer final : public Component {
public:
    enum class UpdateMode { Always, VisibleOnly };

    explicit BannerAdLayer(UpdateMode updateMode = UpdateMode::VisibleOnly) : _updateMode(updateMode) {}

private:
    void OnCreate() override;
    void UpdateDisplay();

    UpdateMode _updateMode;
    Inject<IAdsManager> _adsManager;
    ObserverHandle _handle;
};

} // namespace Vantrel
