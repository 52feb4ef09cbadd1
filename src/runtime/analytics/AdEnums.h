#pragma once

#include <array>

namespace Vantrel {

enum class AdFormat { Banner, Rect, AppOpen, Interstitial, RewardedInterstitial, Rewarded };

constexpr auto NamesOf(AdFormat) {
    return std::array{"Banner", "Rect", "AppOpen", "Interstitial", "RewardedInterstitial", "Rewarded"};
}

constexpr bool IsBannerFormat(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::Rect;
}

/// A full-screen format that the player has not asked for.
constexpr bool IsInterruptingFormat(AdFormat format) {
    return format == AdFormat::AppOpen || format == AdFormat::Interstitial;
}

/// How a request for a full-screen ad ended. Only `Completed` earns a reward.
enum class AdResult { NotConfigured, NotInitialized, NotLoaded, Canceled, Completed, Capped, Failed };

constexpr auto NamesOf(AdResult) {
    return std::array{"NotConfigured", "NotInitialized", "NotLoaded", "Canceled", "Completed", "Capped", "Failed"};
}

/// Who reports ad revenue.
enum class AdNetwork {
    AdColony,
    AdMob,
    AppLovin,
    InMobi,
    IronSource,
    MetaAudienceNetwork,
    Mintegral,
    Pangle,
    PubMatic,
    Smaato,
    Tapjoy,
    HostAds,
    LiftoffMonetize,
};

} // namespace Vantrel
