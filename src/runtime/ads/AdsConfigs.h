#pragma once

#include "runtime/ads/IAdsManager.h"
#include "runtime/services/PlatformChoice.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

using ScriptableAdsManagerConfig = ScriptableServiceConfig<IAdsManager>;

struct ScriptableNullAdsManagerConfig final : ScriptableAdsManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    AdResult result = AdResult::NotConfigured;
    std::string message = NoAdsMessage;
};

/// Chooses by the kind of device; a missing one falls back to the default. Without that, using it raises.
struct ScriptablePlatformAdsManagerConfig final : ScriptableAdsManagerConfig,
                                                  PlatformChoice<ScriptableAdsManagerConfig> {
    std::vector<std::type_index> DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;
};

/// Wraps what `config` builds in an `ExtendAdsManager`. Without one, using it raises.
struct ScriptableExtendAdsManagerConfig final : ScriptableAdsManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    std::shared_ptr<const ScriptableAdsManagerConfig> config;
    float capDuration = 0;
    bool showPopUp = false;
};

} // namespace Vantrel
