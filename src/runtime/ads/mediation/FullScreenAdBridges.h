#pragma once

#include "runtime/ads/FullScreenAd.h"
#include "runtime/ads/mediation/AmazonAdLoader.h"

namespace Vantrel {

/// Turns the network's events for one full-screen unit into awaited results. The first outcome of a load or
/// a show counts, and an event that nothing waits for is dropped.
class AppLovinFullScreenAdBridge : public IFullScreenAdBridge {
public:
    void Initialize() final;
    bool IsLoaded() const final { return _sdk.IsReady(_unit); }
    Task<AdLoadResult> Load() final;
    Task<AdOutcome> Show() final;

protected:
    /// With a waiting duration the ad must earn a reward to complete, and may do so for that many seconds
    /// of game time after it has closed.
    AppLovinFullScreenAdBridge(Host::AdUnit unit, std::optional<float> rewardWaitingDuration)
        : _unit(std::move(unit)), _rewardWaitingDuration(rewardWaitingDuration) {}

private:
    Task<> Conclude(CompletionSource<AdOutcome> display);

    Host::AdSdk& _sdk = Shared<Host::AdSdk>();
    Host::AdUnit _unit;
    std::optional<float> _rewardWaitingDuration;
    std::unique_ptr<IAmazonAdLoader> _amazonAdLoader = std::make_unique<NullAmazonAdLoader>();
    CompletionSource<AdLoadResult> _load;
    CompletionSource<AdOutcome> _display;
    bool _isRewarded = false;
};

class AppLovinAppOpenAdBridge final : public AppLovinFullScreenAdBridge {
public:
    explicit AppLovinAppOpenAdBridge(std::string id)
        : AppLovinFullScreenAdBridge({Host::AdKind::AppOpen, std::move(id)}, std::nullopt) {}
};

class AppLovinInterstitialAdBridge final : public AppLovinFullScreenAdBridge {
public:
    explicit AppLovinInterstitialAdBridge(std::string id)
        : AppLovinFullScreenAdBridge({Host::AdKind::Interstitial, std::move(id)}, std::nullopt) {}
};

class AppLovinRewardedInterstitialAdBridge final : public AppLovinFullScreenAdBridge {
public:
    AppLovinRewardedInterstitialAdBridge(std::string id, float rewardWaitingDuration)
        : AppLovinFullScreenAdBridge({Host::AdKind::RewardedInterstitial, std::move(id)}, rewardWaitingDuration) {}
};

class AppLovinRewardedAdBridge final : public AppLovinFullScreenAdBridge {
public:
    AppLovinRewardedAdBridge(std::string id, float rewardWaitingDuration)
        : AppLovinFullScreenAdBridge({Host::AdKind::Rewarded, std::move(id)}, rewardWaitingDuration) {}
};

} // namespace Vantrel
