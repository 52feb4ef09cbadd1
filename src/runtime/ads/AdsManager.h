/*
 * Declares the manager that joins an ad network to analytics and audio, and a builder for the same
 * manager without a network. The bridge supplies the ads and reports paid impressions back through
 * the private `IAdListener` base, from where they go to analytics. Calls that only make sense for
 * banners go through `Banner`, which checks the format before it casts.
 */
#pragma once

#include "host/async/Combinators.h"
#include "runtime/ads/AdsBridge.h"
#include "runtime/ads/IAdsManager.h"
#include "runtime/audio/IAudioManager.h"

#include <map>

namespace Vantrel {

/// Owns one ad of each format, and runs the flow round a full-screen show.
class BaseAdsManager final : public ObserverManager<AdsManagerObserver, IAdsManager>, private IAdListener {
public:
    /// Without analytics it reports to the console log; without audio it mutes nothing.
    BaseAdsManager(std::unique_ptr<IAdsBridge> bridge, std::shared_ptr<IAnalyticsManager> analyticsManager,
                   std::shared_ptr<IAudioManager> audioManager);
    // Runs while all the members still exist; they are destroyed only after this body.
    ~BaseAdsManager() override { Expire(); }

    Vector2 BannerAdAnchor() const override { return Banner(AdFormat::Banner).Anchor(); }
    void SetBannerAdAnchor(Vector2 anchor) override { Banner(AdFormat::Banner).SetAnchor(anchor); }
    Vector2 RectAdAnchor() const override { return Banner(AdFormat::Rect).Anchor(); }
    void SetRectAdAnchor(Vector2 anchor) override { Banner(AdFormat::Rect).SetAnchor(anchor); }

    Task<> Initialize(float timeOut, std::function<void(bool)> callback = {}) override;
    Task<> OpenInspector() override { return _bridge->OpenInspector(); }
    void DisableAds() override;

    // `at` raises for a format without an entry; the constructor fills in all six that it knows.
    bool IsAdLoaded(AdFormat format) const override { return _ads.at(format)->IsLoaded(); }
    // The format is tested first, so a full-screen one answers false instead of raising in
    // `Banner`.
    bool IsAdVisible(AdFormat format) const override { return IsBannerFormat(format) && Banner(format).IsVisible(); }
    Vector2 GetAdSize(AdFormat format) const override;
    Vector2 GetAdPosition(AdFormat format) const override;
    void SetAdVisible(AdFormat format, bool isVisible) override;
    // Raises for a full-screen format, unlike `GetAdSize` and `GetAdPosition`, which answer with
    // zeros.
    void SetAdPosition(AdFormat format, AdPosition position) override { Banner(format).SetRelativePosition(position); }
    void SetAdPosition(AdFormat format, Vector2 position) override { Banner(format).SetPosition(position); }
    Task<AdOutcome> ShowFullScreenAd(AdFormat format) override;

private:
    void OnAdPaid(const AdRevenue& revenue) override { _analyticsManager->LogAdRevenue(revenue); }
    Task<> StartNetwork(float timeOut, std::function<void(bool)> callback);
    Task<bool> StartAds();
    Task<AdOutcome> ShowFullScreenAdInternal(AdFormat format);
    /// Raises for a full-screen format.
    IBannerAd& Banner(AdFormat format) const;

    // Members are destroyed from the last to the first, so the ads go while the bridge that made
    // them still exists. The bridge in turn goes before the `IAdListener` base, which must outlive
    // it.
    std::unique_ptr<IAdsBridge> _bridge;
    // The constructor replaces a null analytics or audio manager, which is why no call checks for
    // one.
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IAudioManager> _audioManager;
    std::map<AdFormat, std::unique_ptr<IAd>> _ads;
    ObserverHandle _handle;
    Host::SingleFlight<> _initializer;
    // Set by `DisableAds` and not cleared again.
    bool _isDisabled = false;
    // True from the moment a show takes the background lock until it ends. It tells a request that
    // was capped by another ad from one capped by some other holder of the lock.
    bool _isDisplayingAd = false;
};

namespace NullAdsManager {
// `ScriptableNullAdsManagerConfig` fills this in by position, so the order of the fields matters.
struct Builder {
    std::shared_ptr<IAdsManager> Build() const;

    AdResult result = AdResult::NotConfigured;
    std::string message = NoAdsMessage;
    /// Either may be null.
    std::shared_ptr<IAnalyticsManager> analyticsManager;
    std::shared_ptr<IAudioManager> audioManager;
};
} // namespace NullAdsManager

} // namespace Vantrel
