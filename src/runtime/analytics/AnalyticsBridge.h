#pragma once

#include "runtime/analytics/IAnalyticsManager.h"

#include <optional>

namespace Vantrel {

/// Where analytics go.
class IAnalyticsBridge {
public:
    virtual ~IAnalyticsBridge() = default;

    /// True when the back end is ready.
    virtual Task<bool> Initialize() = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    /// Without a name, no screen is current.
    virtual void LogScreen(const std::optional<std::string>& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters& extraParameters) = 0;
};

/// Hands everything to the back-end suite.
class FirebaseAnalyticsBridge final : public IAnalyticsBridge {
public:
    Task<bool> Initialize() override;
    void SetEnabled(bool isEnabled) override;
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters& extraParameters) override;
};

/// Writes everything to the console log, enabled or not.
class HostAnalyticsBridge final : public IAnalyticsBridge {
public:
    Task<bool> Initialize() override { return Host::CompletedTask(true); }
    void SetEnabled(bool) override {}
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters& extraParameters) override;
};

} // namespace Vantrel
