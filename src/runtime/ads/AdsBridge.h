#pragma once

#include "runtime/ads/BannerAd.h"
#include "runtime/ads/FullScreenAd.h"
#include "runtime/analytics/IAnalyticsManager.h"

namespace Vantrel {

class IAdListener {
public:
    /// Once for each paid impression.
    virtual void OnAdPaid(const AdRevenue& revenue) = 0;

protected:
    ~IAdListener() = default;
};

/// An ad network. Each of its ads is asked for once, before it is started.
class IAdsBridge : public Host::Object {
public:
    /// True when the network is ready. The listener must outlive the bridge.
    virtual Task<bool> Initialize(IAdListener& listener) = 0;
    virtual Task<> OpenInspector() = 0;
    virtual std::unique_ptr<IBannerAd> CreateBannerAd() = 0;
    virtual std::unique_ptr<IBannerAd> CreateRectAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateAppOpenAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateInterstitialAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() = 0;
    virtual std::unique_ptr<IFullScreenAd> CreateRewardedAd() = 0;
};

/// No network: every full-screen request has the same outcome.
class NullAdsBridge final : public IAdsBridge {
public:
    explicit NullAdsBridge(AdOutcome outcome) : _outcome(std::move(outcome)) {}

    Task<bool> Initialize(IAdListener&) override { return Host::CompletedTask(true); }
    Task<> OpenInspector() override { return Host::CompletedTask(); }
    std::unique_ptr<IBannerAd> CreateBannerAd() override { return std::make_unique<NullBannerAd>(); }
    std::unique_ptr<IBannerAd> CreateRectAd() override { return std::make_unique<NullBannerAd>(); }
    std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override { return CreateFullScreenAd(); }
    std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override { return CreateFullScreenAd(); }
    std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override { return CreateFullScreenAd(); }
    std::unique_ptr<IFullScreenAd> CreateRewardedAd() override { return CreateFullScreenAd(); }

private:
    std::unique_ptr<IFullScreenAd> CreateFullScreenAd() const { return std::make_unique<NullFullScreenAd>(_outcome); }

    AdOutcome _outcome;
};

} // namespace Vantrel
