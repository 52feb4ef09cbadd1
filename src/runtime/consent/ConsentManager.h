#pragma once

#include "host/async/Combinators.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

class IConsentManager : public ServiceAttribute<"Vantrel.IConsentManager"> {
public:
    /// Completes when the player has been asked for privacy consent, whatever the answer.
    virtual Task<> Initialize() = 0;
};

class NullConsentManager final : public IConsentManager {
public:
    Task<> Initialize() override { return Host::CompletedTask(); }
};

/// Leaves the asking to the ad network, which does it as it starts.
class AppLovinConsentManager final : public IConsentManager {
public:
    Task<> Initialize() override;

private:
    Task<> Start();

    Host::SingleFlight<> _initializer;
};

using ScriptableConsentManagerConfig = ScriptableServiceConfig<IConsentManager>;

struct ScriptableAppLovinConsentManagerConfig final : ScriptableConsentManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return Initializing(std::make_shared<AppLovinConsentManager>());
    }
};

struct ScriptableNullConsentManagerConfig final : ScriptableConsentManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return Initializing(std::make_shared<NullConsentManager>());
    }
};

} // namespace Vantrel
