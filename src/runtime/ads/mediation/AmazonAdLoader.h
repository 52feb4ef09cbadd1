#pragma once

#include "host/sdk/AdSdk.h"
#include "runtime/core/Vocabulary.h"

namespace Vantrel {

struct PreBid {
    bool isSuccess = true;
    /// The partner's own object: its bid, or its error.
    std::any response;
};

/// Asks the pre-bid partner before an ad is loaded.
class IAmazonAdLoader : public Host::Object {
public:
    virtual Task<PreBid> Load() = 0;
};

class NullAmazonAdLoader final : public IAmazonAdLoader {
public:
    Task<PreBid> Load() override { return Host::CompletedTask(PreBid{}); }
};

/// Hands the partner's answer to the network for a unit's first load. The network asks by itself from then on.
template <Host::AdKind Kind>
class AppLovinAmazonAdLoader final : public IAmazonAdLoader {
public:
    AppLovinAmazonAdLoader(std::string id, std::unique_ptr<IAmazonAdLoader> loader)
        : _unit{Kind, std::move(id)}, _loader(std::move(loader)) {}

    Task<PreBid> Load() override {
        if (!std::exchange(_isFirstLoad, false)) {
            co_return PreBid{};
        }
        const PreBid bid = co_await _loader->Load();
        Shared<Host::AdSdk>().SetLoadParameter(_unit, bid.isSuccess ? "amazon_ad_response" : "amazon_ad_error",
                                               bid.response);
        co_return bid;
    }

private:
    Host::AdUnit _unit;
    std::unique_ptr<IAmazonAdLoader> _loader;
    bool _isFirstLoad = true;
};

using AppLovinInterstitialAmazonAdLoader = AppLovinAmazonAdLoader<Host::AdKind::Interstitial>;
using AppLovinRewardedAmazonAdLoader = AppLovinAmazonAdLoader<Host::AdKind::Rewarded>;

} // namespace Vantrel
