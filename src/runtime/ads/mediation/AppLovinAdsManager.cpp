/*
 * Builds an ads manager on top of the host's shared ad network. Build checks the key, gives the
 * bridge a log manager through a locator of its own, and hands the bridge to a BaseAdsManager. The
 * bridge reports payments to a listener and creates the ads: a format with an id gets one backed
 * by the network, a format without gets a null ad, so no create method returns a null pointer. The
 * scriptable config clears blank settings first and then goes through the same builder.
 */
#include "runtime/ads/mediation/AppLovinAdsManager.h"

#include "host/core/Parse.h"
#include "runtime/ads/AdsManager.h"
#include "runtime/ads/AutoLoadAd.h"
#include "runtime/ads/mediation/BannerAdBridges.h"
#include "runtime/ads/mediation/FullScreenAdBridges.h"
#include "runtime/log/LogManager.h"

namespace Vantrel {
namespace {

using Host::AdKind;

/// Seconds.
constexpr float RewardWait = 0.1f;

// Pairs the network's kinds with this program's formats. A kind left out here would get no payment
// handler, and its revenue would go unreported.
constexpr std::array Formats{
    std::pair{AdKind::Banner, AdFormat::Banner},
    std::pair{AdKind::Rectangle, AdFormat::Rect},
    std::pair{AdKind::AppOpen, AdFormat::AppOpen},
    std::pair{AdKind::Interstitial, AdFormat::Interstitial},
    std::pair{AdKind::RewardedInterstitial, AdFormat::RewardedInterstitial},
    std::pair{AdKind::Rewarded, AdFormat::Rewarded},
};

class AppLovinAdsBridge final : public IAdsBridge {
public:
    AppLovinAdsBridge(std::unique_ptr<IServiceLocator> serviceLocator, AppLovinAdsManagerConfig config)
        : _serviceLocator(std::move(serviceLocator)), _config(std::move(config)) {}

    Task<bool> Initialize(IAdListener& listener) override {
        // Connected before the network starts, so that no early payment is missed. The handlers
        // hold the listener by reference, so it has to outlive these connections.
        for (const auto& [kind, format] : Formats) {
            _sdk.Events(kind).Paid.Connect(*this, [&listener, format](const Host::AdPayment& payment) {
                // A payment whose precision is empty or "undefined" is dropped, whatever revenue
                // it states.
                if (!payment.precision.empty() && payment.precision != "undefined") {
                    listener.OnAdPaid(
                        {AdNetwork::AppLovin, payment.network, payment.revenue, "USD", format, payment.unitId});
                }
            });
        }
        // Raises if there is no key, but Build has already refused such a config.
        _sdk.SetKey(_config.sdkKey.value());
        return _sdk.Start();
    }

    Task<> OpenInspector() override {
        _sdk.OpenInspector();
        return Host::CompletedTask();
    }

    std::unique_ptr<IBannerAd> CreateBannerAd() override {
        return CreateView<AppLovinBannerAdBridge>(_config.bannerAdId, _config.useAdaptiveBannerAd);
    }

    std::unique_ptr<IBannerAd> CreateRectAd() override { return CreateView<AppLovinRectAdBridge>(_config.rectAdId); }

    std::unique_ptr<IFullScreenAd> CreateAppOpenAd() override {
        return CreateFullScreen<AppLovinAppOpenAdBridge>(_config.appOpenAdId);
    }

    std::unique_ptr<IFullScreenAd> CreateInterstitialAd() override {
        return CreateFullScreen<AppLovinInterstitialAdBridge>(_config.interstitialAdId);
    }

    std::unique_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override {
        return CreateFullScreen<AppLovinRewardedInterstitialAdBridge>(_config.rewardedInterstitialAdId, RewardWait);
    }

    std::unique_ptr<IFullScreenAd> CreateRewardedAd() override {
        return CreateFullScreen<AppLovinRewardedAdBridge>(_config.rewardedAdId, RewardWait);
    }

private:
    template <class Bridge>
    static std::unique_ptr<IBannerAd> CreateView(const std::optional<std::string>& id, auto... arguments) {
        // The extra arguments follow the id into the bridge's constructor. Without an id no bridge
        // is made, so the network never hears of the view.
        if (!id) {
            return std::make_unique<NullBannerAd>();
        }
        return std::make_unique<BaseBannerAd>(std::make_unique<Bridge>(*id, arguments...));
    }

    template <class Bridge>
    std::unique_ptr<IFullScreenAd> CreateFullScreen(const std::optional<std::string>& id, auto... arguments) const {
        // Without an id, every show answers NotConfigured.
        if (!id) {
            return std::make_unique<NullFullScreenAd>(AdOutcome{AdResult::NotConfigured, NoAdsMessage});
        }
        // From the inside out: the bridge talks to the network, BaseFullScreenAd adds events and
        // log lines, and AutoLoad wraps the two. BaseFullScreenAd resolves its log manager on
        // construction, so the locator must be filled before an ad is created.
        return AutoLoad(
            std::make_unique<BaseFullScreenAd>(*_serviceLocator, std::make_unique<Bridge>(*id, arguments...)));
    }

    Host::AdSdk& _sdk = Shared<Host::AdSdk>();
    std::unique_ptr<IServiceLocator> _serviceLocator;
    AppLovinAdsManagerConfig _config;
};

// Works on its own copy, so the caller's config keeps its text. A banner id of two spaces is reset
// here, and CreateBannerAd then returns a NullBannerAd; a blank key is reset too, and Build then
// raises.
AppLovinAdsManagerConfig WithoutBlanks(AppLovinAdsManagerConfig config) {
    for (auto* id : {&config.sdkKey, &config.bannerAdId, &config.rectAdId, &config.appOpenAdId,
                     &config.interstitialAdId, &config.rewardedInterstitialAdId, &config.rewardedAdId}) {
        if (*id && Host::Trimmed(**id).empty()) {
            id->reset();
        }
    }
    return config;
}

} // namespace

std::shared_ptr<IAdsManager> AppLovinAdsManager::Builder::Build() const {
    if (!config.sdkKey) {
        throw Host::ArgumentNullError("SdkKey", "Missing sdk key");
    }
    const auto logManager = HostLogManager::Builder{.isStackTraceEnabled = false}.Build();
    // Started but not awaited, so Build returns without waiting for the log manager.
    logManager->Initialize(StartUpTimeOut).Detach();
    auto locator = std::make_unique<ServiceLocator>();
    locator->Provide(logManager);
    return std::make_shared<BaseAdsManager>(std::make_unique<AppLovinAdsBridge>(std::move(locator), config),
                                            analyticsManager, audioManager);
}

std::vector<std::type_index> ScriptableAppLovinAdsManagerConfig::DependentServices() const {
    // The order is a contract with CreateInitializer, which reads analytics at index 0 and audio
    // at index 1.
    return {typeid(IAnalyticsManager), typeid(IAudioManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableAppLovinAdsManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    const AppLovinAdsManager::Builder builder{WithoutBlanks(config), services.At<IAnalyticsManager>(0),
                                              services.At<IAudioManager>(1)};
    return Initializing(builder.Build(), StartUpTimeOut);
}

} // namespace Vantrel
