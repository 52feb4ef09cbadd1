#pragma once

#include "runtime/analytics/AdEnums.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/services/Service.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Vantrel {

class Dialog;

namespace AnalyticsConst {
constexpr auto EventTrackAd = "track_ad";
constexpr auto EventTrackClick = "track_click";
constexpr auto EventTrackPlay = "track_play";
constexpr auto ParameterButton = "button";
constexpr auto ParameterAdFormat = "ad_format";
constexpr auto ParameterAdResult = "ad_result";
constexpr auto ParameterAdMessage = "ad_message";
constexpr auto ParameterMode = "mode";
constexpr auto ParameterLevel = "level";
constexpr auto ParameterDuration = "duration";
constexpr auto ParameterReviveCount = "revive_count";
constexpr auto ParameterPositionX = "position_x";
constexpr auto ParameterPositionY = "position_y";
constexpr auto ParameterReason = "reason";
constexpr auto ParameterResult = "result";
} // namespace AnalyticsConst

/// An empty value is never sent.
using AnalyticsValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// One paid impression.
struct AdRevenue {
    AdNetwork mediationNetwork = AdNetwork::HostAds;
    std::string monetizationNetwork;
    double revenue = 0;
    std::string currencyCode;
    AdFormat format = AdFormat::Banner;
    std::string adUnit;
};

/// The one door through which events, screen views and ad revenue are reported.
class IAnalyticsManager : public ServiceAttribute<"Vantrel.IAnalyticsManager"> {
public:
    /// Waits for consent, and then for the back end for at most `timeOut` seconds of game time.
    virtual Task<> Initialize(float timeOut) = 0;
    /// For the rest of the run.
    virtual void DisableAnalytics() = 0;
    virtual void PushScreen(const std::string& screenName) = 0;
    /// False when there was no screen.
    virtual bool PopScreen() = 0;
    /// Sets a parameter that rides on every later event; an empty value removes it.
    virtual void SetParameter(const std::string& key, const AnalyticsValue& value) = 0;
    /// Completes `parameters` with the global ones and the screen. The caller's own entries win.
    virtual void LogEvent(const std::string& name, AnalyticsParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

class NullAnalyticsManager final : public IAnalyticsManager {
public:
    Task<> Initialize(float) override { return Host::CompletedTask(); }
    void DisableAnalytics() override {}
    void PushScreen(const std::string&) override {}
    bool PopScreen() override { return false; }
    void SetParameter(const std::string&, const AnalyticsValue&) override {}
    void LogEvent(const std::string&, AnalyticsParameters&) override {}
    void LogAdRevenue(const AdRevenue&) override {}
};

/// An event with a type of its own, which lists its parameters as a record lists its members:
/// `void Describe(auto parameter) const { parameter("level", level); }`.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual std::string Name() const = 0;
};

void LogEvent(IAnalyticsManager& manager, const std::string& name, AnalyticsParameters parameters = {});

template <std::derived_from<IAnalyticsEvent> Event>
void LogEvent(IAnalyticsManager& manager, const Event& event) {
    AnalyticsParameters parameters;
    event.Describe([&parameters](const char* key, const AnalyticsValue& value) { parameters[key] = value; });
    manager.LogEvent(event.Name(), parameters);
}

/// The screen is current until the behaviour's node is destroyed.
void TrackScene(IAnalyticsManager& manager, Component& behaviour, const std::string& screenName);
/// The screen is current from when the dialog starts to show until it has hidden, once.
void TrackDialog(IAnalyticsManager& manager, Dialog& dialog, const std::string& screenName);
/// Raises for a banner format.
void TrackAd(IAnalyticsManager& manager, AdFormat format, AdResult result, const std::string& message);
void TrackClick(IAnalyticsManager& manager, const std::string& buttonName);

} // namespace Vantrel
