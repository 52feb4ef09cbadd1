#pragma once

#include "runtime/ads/Ad.h"
#include "runtime/services/Service.h"

namespace Host {
class Canvas;
}

namespace Vantrel {

struct AdsManagerObserver {
    std::function<void(AdFormat format)> OnLoaded;
    std::function<void(AdFormat format, bool isVisible)> OnVisibilityChanged;
};

/// Sizes and positions are screen pixels from the lower left corner. For a full-screen format the banner
/// getters answer false or zero, and the setters raise.
class IAdsManager : public ServiceAttribute<"Vantrel.IAdsManager">, public IObserverManager<AdsManagerObserver> {
public:
    virtual Vector2 BannerAdAnchor() const = 0;
    virtual void SetBannerAdAnchor(Vector2 anchor) = 0;
    virtual Vector2 RectAdAnchor() const = 0;
    virtual void SetRectAdAnchor(Vector2 anchor) = 0;

    /// Waits for the network for at most `timeOut` seconds of game time; the callback hears whether it was
    /// ready by then. Ads load whenever it answers.
    virtual Task<> Initialize(float timeOut, std::function<void(bool isReady)> callback = {}) = 0;
    virtual Task<> OpenInspector() = 0;
    /// For the rest of the run, only the rewarded formats play.
    virtual void DisableAds() = 0;

    virtual bool IsAdLoaded(AdFormat format) const = 0;
    virtual bool IsAdVisible(AdFormat format) const = 0;
    virtual Vector2 GetAdSize(AdFormat format) const = 0;
    virtual Vector2 GetAdPosition(AdFormat format) const = 0;
    virtual void SetAdVisible(AdFormat format, bool isVisible) = 0;
    virtual void SetAdPosition(AdFormat format, AdPosition position) = 0;
    virtual void SetAdPosition(AdFormat format, Vector2 position) = 0;

    /// Mutes the game and blocks its screen while the ad plays. Fails for a banner format.
    virtual Task<AdOutcome> ShowFullScreenAd(AdFormat format) = 0;
};

inline Task<AdOutcome> ShowAppOpenAd(IAdsManager& manager) {
    return manager.ShowFullScreenAd(AdFormat::AppOpen);
}
inline Task<AdOutcome> ShowInterstitialAd(IAdsManager& manager) {
    return manager.ShowFullScreenAd(AdFormat::Interstitial);
}
inline Task<AdOutcome> ShowRewardedInterstitialAd(IAdsManager& manager) {
    return manager.ShowFullScreenAd(AdFormat::RewardedInterstitial);
}
inline Task<AdOutcome> ShowRewardedAd(IAdsManager& manager) {
    return manager.ShowFullScreenAd(AdFormat::Rewarded);
}

/// In the canvas's layout units.
Vector2 GetAdSize(const IAdsManager& manager, AdFormat format, const Host::Canvas& canvas);
Vector2 GetBannerAdSize(const IAdsManager& manager, const Host::Canvas& canvas);

bool IsBannerAdLoaded(const IAdsManager& manager);
bool IsBannerAdVisible(const IAdsManager& manager);
Vector2 GetBannerAdSize(const IAdsManager& manager);
Vector2 GetBannerAdPosition(const IAdsManager& manager);
void SetBannerAdVisible(IAdsManager& manager, bool isVisible);
void SetBannerAdPosition(IAdsManager& manager, AdPosition position);
void SetBannerAdPosition(IAdsManager& manager, Vector2 position);

bool IsRectAdLoaded(const IAdsManager& manager);
bool IsRectAdVisible(const IAdsManager& manager);
Vector2 GetRectAdPosition(const IAdsManager& manager);
void SetRectAdVisible(IAdsManager& manager, bool isVisible);
void SetRectAdPosition(IAdsManager& manager, AdPosition position);
void SetRectAdPosition(IAdsManager& manager, Vector2 position);

} // namespace Vantrel
