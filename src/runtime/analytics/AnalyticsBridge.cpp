/*
 * Sends analytics to the back-end suite or to the console log. The suite's bridge turns screens
 * and ad revenue into ordinary events, so they all pass through its LogEvent and are converted
 * there. The console bridge writes one line per call. Both walk event parameters with
 * ForEachValue, which leaves empty values out.
 */
#include "runtime/analytics/AnalyticsBridge.h"

#include "host/core/Log.h"
#include "host/sdk/BackEndSuite.h"
#include "runtime/core/EnumNames.h"
#include "runtime/suite/FirebaseInitializer.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using Host::AnalyticsSdk;

// By `AdFormat`.
constexpr std::array ImpressionFormats{"Banner",  "Rect", "App Open", "Interstitial", "Rewarded Interstitial",
                                       "Rewarded"};

// Looked up on each call, so the bridge keeps no reference to the suite.
AnalyticsSdk& Sdk() {
    return Shared<Host::BackEndSuite>().Analytics();
}

/// Calls `visit(key, value)` with each value that is not empty, as its own type.
void ForEachValue(const AnalyticsParameters& parameters, auto visit) {
    for (const auto& entry : parameters) {
        std::visit(
            [&]<class T>(const T& value) {
                // Decided at compile time, so a visitor needs no case for std::monostate.
                if constexpr (!std::same_as<T, std::monostate>) {
                    visit(entry.first, value);
                }
            },
            entry.second);
    }
}

// Networks without a case of their own, such as Pangle, share one label.
const char* PlatformName(AdNetwork network) {
    switch (network) {
    case AdNetwork::AppLovin: return "AppLovin";
    case AdNetwork::IronSource: return "IronSource";
    default: return "Others";
    }
}

} // namespace

Task<bool> FirebaseAnalyticsBridge::Initialize() {
    return FirebaseInitializer::Initialize();
}

void FirebaseAnalyticsBridge::SetEnabled(bool isEnabled) {
    Sdk().SetCollectionEnabled(isEnabled);
}

void FirebaseAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
    // A missing name still sends the event, with a default AnalyticsValue in place of the name.
    LogEvent(AnalyticsSdk::ScreenViewEvent, {{AnalyticsSdk::ScreenNameParameter, name ? *name : AnalyticsValue()}});
}

void FirebaseAnalyticsBridge::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::vector<AnalyticsSdk::Parameter> converted;
    ForEachValue(parameters, [&converted]<class T>(const std::string& key, const T& value) {
        // A bool is integral too, so true is sent as 1. The braces reject, at compile time, a type
        // that might not fit, such as an unsigned 64-bit one.
        if constexpr (std::integral<T>) {
            converted.push_back({key, std::int64_t{value}});
        } else {
            converted.push_back({key, value});
        }
    });
    Sdk().LogEvent(name, converted);
}

void FirebaseAnalyticsBridge::LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters&) {
    // That network tells the suite by itself.
    if (revenue.mediationNetwork == AdNetwork::AdMob) {
        return;
    }
    // Used as an index into ImpressionFormats: AppOpen is 2 and gives "App Open". A value past the
    // end gives "Others", and so does a negative one, which turns into a huge unsigned number.
    const auto format = static_cast<std::size_t>(revenue.format);
    LogEvent("ad_impression", {{"ad_platform", PlatformName(revenue.mediationNetwork)},
                               {"ad_source", revenue.monetizationNetwork},
                               {"ad_unit_name", revenue.adUnit},
                               {"ad_format", format < ImpressionFormats.size() ? ImpressionFormats[format] : "Others"},
                               {"value", revenue.revenue},
                               {"currency", revenue.currencyCode}});
}

void HostAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
    // A missing name and an empty one give the same line, "screen=".
    Host::Log::Info("screen=" + name.value_or(""));
}

void HostAnalyticsBridge::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // An event "shop" with the parameter level 3 becomes "[shop] [level=3]".
    std::string line = "[" + name + "]";
    ForEachValue(parameters,
                 [&line](const std::string& key, const auto& value) { line += fmt::format(" [{0}={1}]", key, value); });
    Host::Log::Info(line);
}

void HostAnalyticsBridge::LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters&) {
    // Names the monetization network, not the mediation one, and writes AdMob revenue as well,
    // which the suite's bridge skips.
    Host::Log::Info(fmt::format("[network={0}] revenue={1} format={2}", revenue.monetizationNetwork, revenue.revenue,
                                EnumName(revenue.format)));
}

} // namespace Vantrel
