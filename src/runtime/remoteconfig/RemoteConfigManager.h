#pragma once

#include "host/async/Combinators.h"
#include "host/sdk/BackEndSuite.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

using RemoteConfigDefaults = Host::RemoteConfigSdk::Values;

/// Typed lookups by key.
class IRemoteConfigValues {
public:
    virtual ~IRemoteConfigValues() = default;

    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

/// Answers from the local defaults until its back end has started, and for good if that cannot.
class IRemoteConfigManager : public ServiceAttribute<"Vantrel.IRemoteConfigManager">, public IRemoteConfigValues {
public:
    /// Waits for the back end for at most `timeOut` seconds of game time.
    virtual Task<> Initialize(float timeOut) = 0;
};

/// The low 32 bits of the value.
int GetInt(const IRemoteConfigManager& manager, const std::string& key);
float GetFloat(const IRemoteConfigManager& manager, const std::string& key);

class IRemoteConfigBridge : public Host::Object, public IRemoteConfigValues {
public:
    /// True when the back end is ready.
    virtual Task<bool> Initialize() = 0;
};

/// A missing key raises, and so does a value of a kind that the lookup does not convert.
class LocalRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    explicit LocalRemoteConfigBridge(RemoteConfigDefaults defaults) : _defaults(std::move(defaults)) {}

    Task<bool> Initialize() override { return Host::CompletedTask(true); }
    bool GetBool(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    const Host::RemoteConfigSdk::Value& At(const std::string& key) const;

    RemoteConfigDefaults _defaults;
};

/// What it fetches comes into force in the next run, so no value changes in the middle of one.
class FirebaseRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    explicit FirebaseRemoteConfigBridge(RemoteConfigDefaults defaults) : _defaults(std::move(defaults)) {}

    Task<bool> Initialize() override;
    bool GetBool(const std::string& key) const override { return Instance().GetBool(key); }
    std::int64_t GetLong(const std::string& key) const override { return Instance().GetLong(key); }
    double GetDouble(const std::string& key) const override { return Instance().GetDouble(key); }
    std::string GetString(const std::string& key) const override { return Instance().GetString(key); }

private:
    const Host::RemoteConfigSdk& Instance() const;

    RemoteConfigDefaults _defaults;
    const Host::RemoteConfigSdk* _instance = nullptr;
};

class BaseRemoteConfigManager final : public IRemoteConfigManager {
public:
    BaseRemoteConfigManager(std::shared_ptr<IRemoteConfigBridge> bridge,
                            std::shared_ptr<IRemoteConfigBridge> fallbackBridge)
        : _bridge(std::move(bridge)), _fallbackBridge(std::move(fallbackBridge)) {}

    Task<> Initialize(float timeOut) override;
    bool GetBool(const std::string& key) const override { return Current().GetBool(key); }
    std::int64_t GetLong(const std::string& key) const override { return Current().GetLong(key); }
    double GetDouble(const std::string& key) const override { return Current().GetDouble(key); }
    std::string GetString(const std::string& key) const override { return Current().GetString(key); }

private:
    Task<> StartBackEnd();
    const IRemoteConfigBridge& Current() const { return _isReady ? *_bridge : *_fallbackBridge; }

    std::shared_ptr<IRemoteConfigBridge> _bridge;
    std::shared_ptr<IRemoteConfigBridge> _fallbackBridge;
    Host::SingleFlight<> _initializer;
    bool _isReady = false;
};

namespace FirebaseRemoteConfigManager {
struct Builder {
    std::shared_ptr<IRemoteConfigManager> Build() const;

    RemoteConfigDefaults defaults;
};
} // namespace FirebaseRemoteConfigManager

namespace LocalRemoteConfigManager {
struct Builder {
    std::shared_ptr<IRemoteConfigManager> Build() const;

    RemoteConfigDefaults defaults;
};
} // namespace LocalRemoteConfigManager

using ScriptableRemoteConfigManagerConfig = ScriptableServiceConfig<IRemoteConfigManager>;

struct ScriptableLocalRemoteConfigManagerConfig final : ScriptableRemoteConfigManagerConfig {
    struct Entry {
        std::string key;
        std::string value;
    };

    /// Raises for a repeated key.
    RemoteConfigDefaults Defaults() const;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    std::vector<Entry> entries;
};

struct ScriptableFirebaseRemoteConfigManagerConfig final : ScriptableRemoteConfigManagerConfig {
    RemoteConfigDefaults Defaults() const { return defaultConfig.Defaults(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    ScriptableLocalRemoteConfigManagerConfig defaultConfig;
};

} // namespace Vantrel
