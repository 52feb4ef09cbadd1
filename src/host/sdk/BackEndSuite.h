#pragma once

#include "host/async/Task.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>

namespace Host {

class AnalyticsSdk {
public:
    static constexpr auto ScreenViewEvent = "screen_view";
    static constexpr auto ScreenNameParameter = "screen_name";

    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    virtual ~AnalyticsSdk() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, std::span<const Parameter> parameters) = 0;
};

class CrashSdk {
public:
    virtual ~CrashSdk() = default;

    /// How an error that nobody catches is classed in its report.
    virtual void SetUncaughtErrorsFatal(bool isFatal) = 0;
    /// The latest lines go with every report.
    virtual void AddLine(const std::string& line) = 0;
};

/// Values are fetched in one step and come into force in another.
class RemoteConfigSdk {
public:
    using Value = std::variant<bool, int, std::int64_t, float, double, std::string>;
    using Values = std::map<std::string, Value>;

    virtual ~RemoteConfigSdk() = default;

    /// In this run or an earlier one.
    virtual bool HasFetched() const = 0;
    virtual Task<> Fetch() = 0;
    virtual Task<> Activate() = 0;
    virtual Task<> SetDefaults(Values defaults) = 0;

    /// A value that is missing, or is not of the kind, reads as false, zero or empty.
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

/// The publisher's analytics, crash reports and remote configuration: `Shared<BackEndSuite>()`.
class BackEndSuite {
public:
    virtual ~BackEndSuite() = default;

    /// Whether the suite can work on this device.
    virtual Task<bool> CheckDependencies() = 0;
    virtual AnalyticsSdk& Analytics() = 0;
    virtual CrashSdk& Crashes() = 0;
    virtual RemoteConfigSdk& RemoteConfig() = 0;
};

} // namespace Host
