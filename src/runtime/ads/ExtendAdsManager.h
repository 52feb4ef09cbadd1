/*
 * Decorates an ads manager: `ShowFullScreenAd` adds behaviour, and the other calls go straight to
 * the wrapped manager. Observers are kept there too, so there is one list of them whichever of the
 * two managers they were added through. The only state that changes here is the time of the last
 * completed ad.
 */
#pragma once

#include "runtime/ads/IAdsManager.h"

#include <optional>

namespace Vantrel {

// Declared rather than included, since this header only holds shared pointers to them.
class IDialogManager;
class IPopUpManager;

/// Adds to another ads manager a pause between interrupting ads, and a message when a rewarded ad gives nothing.
class ExtendAdsManager final : public IAdsManager {
public:
    /// The pause lasts `capDuration` seconds of game time from the last completed ad of any format.
    ExtendAdsManager(std::shared_ptr<IAdsManager> adsManager, std::shared_ptr<IDialogManager> dialogManager,
                     std::shared_ptr<IPopUpManager> popUpManager, float capDuration, bool showPopUp);

    // A request that falls within the pause is answered here and does not reach the wrapped
    // manager, so nothing that manager does for a request, such as reporting it, takes place.
    Task<AdOutcome> ShowFullScreenAd(AdFormat format) override;

    Vector2 BannerAdAnchor() const override { return _adsManager->BannerAdAnchor(); }
    void SetBannerAdAnchor(Vector2 anchor) override { _adsManager->SetBannerAdAnchor(anchor); }
    Vector2 RectAdAnchor() const override { return _adsManager->RectAdAnchor(); }
    void SetRectAdAnchor(Vector2 anchor) override { _adsManager->SetRectAdAnchor(anchor); }
    Task<> Initialize(float timeOut, std::function<void(bool)> callback = {}) override {
        return _adsManager->Initialize(timeOut, std::move(callback));
    }
    Task<> OpenInspector() override { return _adsManager->OpenInspector(); }
    void DisableAds() override { _adsManager->DisableAds(); }
    bool IsAdLoaded(AdFormat format) const override { return _adsManager->IsAdLoaded(format); }
    bool IsAdVisible(AdFormat format) const override { return _adsManager->IsAdVisible(format); }
    Vector2 GetAdSize(AdFormat format) const override { return _adsManager->GetAdSize(format); }
    Vector2 GetAdPosition(AdFormat format) const override { return _adsManager->GetAdPosition(format); }
    void SetAdVisible(AdFormat format, bool isVisible) override { _adsManager->SetAdVisible(format, isVisible); }
    void SetAdPosition(AdFormat format, AdPosition position) override { _adsManager->SetAdPosition(format, position); }
    void SetAdPosition(AdFormat format, Vector2 position) override { _adsManager->SetAdPosition(format, position); }
    ObserverHandle AddSharedObserver(std::shared_ptr<const AdsManagerObserver> observer) override {
        // Events that the wrapped manager raises by itself reach the observer directly, with no
        // relay in this class.
        return _adsManager->AddSharedObserver(std::move(observer));
    }

private:
    void VisitObservers(FunctionRef<void(const AdsManagerObserver&)> visit) override {
        // An event dispatched on this object visits the wrapped manager's observers, as there are
        // none of its own.
        _adsManager->DispatchEvent(visit);
    }

    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<IDialogManager> _dialogManager;
    std::shared_ptr<IPopUpManager> _popUpManager;
    // In seconds; 0 turns the pause off, as the elapsed time is then not below it.
    float _capDuration;
    // Governs both the pop-up and the dialog, and matters for `AdFormat::Rewarded` alone.
    bool _showPopUp;
    // Empty until an ad completes. One time serves all formats: a completed rewarded ad also
    // delays the next interrupting one, while an ad that fails leaves it as it was.
    std::optional<double> _lastFullScreenAd;
};

} // namespace Vantrel
