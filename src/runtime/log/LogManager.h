#pragma once

#include "host/async/Combinators.h"
#include "runtime/log/ILogManager.h"
#include "runtime/services/BackEndGate.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

/// Where finished lines go.
class ILogBridge {
public:
    virtual ~ILogBridge() = default;

    /// True when the back end is ready.
    virtual Task<bool> Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
};

/// Its lines travel with the next crash report.
class FirebaseLogBridge final : public ILogBridge {
public:
    Task<bool> Initialize() override;
    void Log(const std::string& message) override;
};

/// Writes to the console log.
class HostLogBridge final : public ILogBridge {
public:
    explicit HostLogBridge(bool isStackTraceEnabled) : _isStackTraceEnabled(isStackTraceEnabled) {}

    Task<bool> Initialize() override { return Host::CompletedTask(true); }
    void Log(const std::string& message) override;

private:
    bool _isStackTraceEnabled;
};

class BaseLogManager final : public ILogManager {
public:
    explicit BaseLogManager(std::unique_ptr<ILogBridge> bridge) : _bridge(std::move(bridge)) {}

    Task<> Initialize(float timeOut) override;
    void Log(std::string_view message = {}, std::source_location caller = std::source_location::current()) override;

private:
    Task<> StartBackEnd();

    std::unique_ptr<ILogBridge> _bridge;
    BackEndGate _gate;
    Host::SingleFlight<> _initializer;
};

namespace FirebaseLogManager {
struct Builder {
    std::shared_ptr<ILogManager> Build() const;
};
} // namespace FirebaseLogManager

namespace HostLogManager {
struct Builder {
    std::shared_ptr<ILogManager> Build() const;

    bool isStackTraceEnabled = true;
};
} // namespace HostLogManager

using ScriptableLogManagerConfig = ScriptableServiceConfig<ILogManager>;

struct ScriptableFirebaseLogManagerConfig final : ScriptableLogManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return Initializing(FirebaseLogManager::Builder{}.Build(), StartUpTimeOut);
    }
};

struct ScriptableHostLogManagerConfig final : ScriptableLogManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return Initializing(HostLogManager::Builder{isStackTraceEnabled}.Build(), StartUpTimeOut);
    }

    bool isStackTraceEnabled = true;
};

} // namespace Vantrel
