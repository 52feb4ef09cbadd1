#pragma once

#include "runtime/ads/AdsConfigs.h"

#include <optional>

namespace Vantrel {

class IAnalyticsManager;
class IAudioManager;

/// The pre-bid partner's settings, for a build that carries its package.
struct AmazonAdsManagerConfig {
    std::optional<std::string> appId;
    std::optional<std::string> interstitialAdId;
    std::optional<std::string> rewardedAdId;
    bool isLoggingEnabled = false;
    bool isTestingEnabled = false;
};

/// A format without an ad unit id shows nothing. The key and the ids are never logged.
struct AppLovinAdsManagerConfig {
    std::optional<std::string> sdkKey;
    std::optional<std::string> bannerAdId;
    std::optional<std::string> rectAdId;
    std::optional<std::string> appOpenAdId;
    std::optional<std::string> interstitialAdId;
    std::optional<std::string> rewardedInterstitialAdId;
    std::optional<std::string> rewardedAdId;
    bool useAdaptiveBannerAd = false;
    std::optional<AmazonAdsManagerConfig> amazonAdsManagerConfig;
};

namespace AppLovinAdsManager {
/// Builds an ads manager over the host's ad network.
struct Builder {
    /// Raises without a key.
    std::shared_ptr<IAdsManager> Build() const;

    AppLovinAdsManagerConfig config;
    /// Either may be null.
    std::shared_ptr<IAnalyticsManager> analyticsManager;
    std::shared_ptr<IAudioManager> audioManager;
};
} // namespace AppLovinAdsManager

/// A key or an id that is blank counts as missing.
struct ScriptableAppLovinAdsManagerConfig final : ScriptableAdsManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    AppLovinAdsManagerConfig config;
};

} // namespace Vantrel
