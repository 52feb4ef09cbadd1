/*
 * Runs the ads of six formats on top of a network bridge. The constructor creates the ads and
 * relays their events with the format added; `Initialize` then starts the network, analytics and
 * audio together, and the ads once the bridge has answered. A full-screen request passes the
 * disabled check, then the background lock, and then shows its ad with the sound muted. The lock
 * and the two flags decide whether a request is turned down and whether its outcome is reported.
 */
#include "runtime/ads/AdsManager.h"

#include "runtime/ads/BackgroundManager.h"
#include "runtime/analytics/AnalyticsManager.h"
#include "runtime/dialogs/BlockDialog.h"
#include "runtime/services/TimeOut.h"

namespace Vantrel {
namespace {

constexpr auto InvalidFormatMessage = "Invalid ad format";

} // namespace

BaseAdsManager::BaseAdsManager(std::unique_ptr<IAdsBridge> bridge, std::shared_ptr<IAnalyticsManager> analyticsManager,
                               std::shared_ptr<IAudioManager> audioManager)
    : _bridge(std::move(bridge)),
      _analyticsManager(analyticsManager ? std::move(analyticsManager) : HostAnalyticsManager::Builder{}.Build()),
      _audioManager(audioManager ? std::move(audioManager) : std::make_shared<NullAudioManager>()) {
    // Each format needs an entry of the right kind, banner or full-screen: later code finds ads
    // with `at` and casts them without a check. This happens before the bridge is initialized, as
    // its interface demands.
    _ads[AdFormat::Banner] = _bridge->CreateBannerAd();
    _ads[AdFormat::Rect] = _bridge->CreateRectAd();
    _ads[AdFormat::AppOpen] = _bridge->CreateAppOpenAd();
    _ads[AdFormat::Interstitial] = _bridge->CreateInterstitialAd();
    _ads[AdFormat::RewardedInterstitial] = _bridge->CreateRewardedInterstitialAd();
    _ads[AdFormat::Rewarded] = _bridge->CreateRewardedAd();
    for (const auto& [format, ad] : _ads) {
        const auto onLoaded = [this, format] { DispatchEvent(&AdsManagerObserver::OnLoaded, format); };
        const auto onVisibilityChanged = [this, format](bool isVisible) {
            DispatchEvent(&AdsManagerObserver::OnVisibilityChanged, format, isVisible);
        };
        _handle.AddObserver(*ad, {.OnLoaded = onLoaded, .OnVisibilityChanged = onVisibilityChanged});
    }
}

Task<> BaseAdsManager::Initialize(float timeOut, std::function<void(bool)> callback) {
    return _initializer.Run([this, timeOut, callback = std::move(callback)] {
        return Host::WhenAll(
            {StartNetwork(timeOut, callback), _analyticsManager->Initialize(timeOut), _audioManager->Initialize()});
    });
}

Task<> BaseAdsManager::StartNetwork(float timeOut, std::function<void(bool)> callback) {
    // The task is kept so that it can be asked for its state after the wait. `Result` is read only
    // if it is done; a start that is still pending when the time runs out counts as false.
    const Task<bool> start = StartAds();
    co_await AddTimeOut(start, timeOut);
    if (callback) {
        callback(start.IsDone() && start.Result());
    }
}

Task<bool> BaseAdsManager::StartAds() {
    bool isReady = false;
    // An exception from the bridge is logged and leaves `isReady` false, so the callback in
    // `StartNetwork` hears of a failed start in the ordinary way.
    try {
        isReady = co_await _bridge->Initialize(*this);
    } catch (...) {
        Host::Log::Uncaught(std::current_exception());
    }
    // Also after a failure: the ads keep trying, and the network may come round.
    for (const auto& [format, ad] : _ads) {
        ad->Initialize();
    }
    co_return isReady;
}

void BaseAdsManager::DisableAds() {
    if (std::exchange(_isDisabled, true)) {
        return;
    }
    // Goes to the banners directly, because `SetAdVisible` ignores every request once the flag
    // above is set.
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Rect}) {
        if (IsAdVisible(format)) {
            Banner(format).SetVisible(false);
        }
    }
}

Vector2 BaseAdsManager::GetAdSize(AdFormat format) const {
    // A full-screen format gives a zero vector here, where `Banner` would raise.
    return IsBannerFormat(format) ? Banner(format).Size() : Vector2{};
}

Vector2 BaseAdsManager::GetAdPosition(AdFormat format) const {
    return IsBannerFormat(format) ? Banner(format).Position() : Vector2{};
}

void BaseAdsManager::SetAdVisible(AdFormat format, bool isVisible) {
    // Looked up before the flag is tested, so a full-screen format raises even when ads are
    // disabled.
    IBannerAd& banner = Banner(format);
    if (!_isDisabled) {
        banner.SetVisible(isVisible);
    }
}

Task<AdOutcome> BaseAdsManager::ShowFullScreenAd(AdFormat format) {
    if (IsBannerFormat(format)) {
        throw Host::Error(InvalidFormatMessage);
    }
    if (_isDisabled && IsInterruptingFormat(format)) {
        co_return AdOutcome{AdResult::Failed, NoAdsMessage};
    }
    const AdOutcome outcome = co_await ShowFullScreenAdInternal(format);
    // A request that was turned down only because another ad is on screen is not worth a report.
    if (!_isDisplayingAd) {
        TrackAd(*_analyticsManager, format, outcome.result, outcome.message);
    }
    co_return outcome;
}

Task<AdOutcome> BaseAdsManager::ShowFullScreenAdInternal(AdFormat format) {
    IBackgroundManager& background = BackgroundManager::Instance();
    if (background.IsLocked()) {
        co_return AdOutcome{AdResult::Capped, CappedMessage};
    }
    // Runs however the show ends, exceptions included. `wasMuted` is read before the sound is
    // muted below, so audio that was already muted stays muted afterwards.
    const Host::ScopeExit restore([this, &background, wasMuted = _audioManager->IsMuted()] {
        _audioManager->SetMuted(wasMuted);
        _isDisplayingAd = false;
        background.Unlock();
    });
    background.Lock();
    _isDisplayingAd = true;
    _audioManager->SetMuted(true);
    // The cast holds because `ShowFullScreenAd` has turned banner formats away and the constructor
    // stores full-screen ads for the others.
    auto& ad = static_cast<IFullScreenAd&>(*_ads.at(format));
    // Awaited here rather than handed on as a task, since the guard above must not restore the
    // sound and release the lock until the show is over.
    co_return co_await BlockDialog::Block<AdOutcome>([&ad] { return ad.Show(); });
}

IBannerAd& BaseAdsManager::Banner(AdFormat format) const {
    if (!IsBannerFormat(format)) {
        throw Host::Error(InvalidFormatMessage);
    }
    // Relies on `IsBannerFormat` accepting just the two formats for which the constructor stores
    // an `IBannerAd`.
    return static_cast<IBannerAd&>(*_ads.at(format));
}

std::shared_ptr<IAdsManager> NullAdsManager::Builder::Build() const {
    return std::make_shared<BaseAdsManager>(std::make_unique<NullAdsBridge>(AdOutcome{result, message}),
                                            analyticsManager, audioManager);
}

} // namespace Vantrel
