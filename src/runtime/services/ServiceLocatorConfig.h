#pragma once

#include "runtime/services/PlatformChoice.h"
#include "runtime/services/ServiceConfig.h"
#include "runtime/services/ServiceLocator.h"

namespace Vantrel {

using ServiceConfigs = std::vector<std::shared_ptr<const IServiceConfig>>;

/// An asset that lists the services to start.
class IServiceLocatorConfig {
public:
    virtual ~IServiceLocatorConfig() = default;

    virtual ServiceConfigs Configs() const = 0;
};

/// Chooses a list by the kind of device; a missing one falls back to the default.
struct ScriptablePlatformServiceLocatorConfig final : IServiceLocatorConfig, PlatformChoice<IServiceLocatorConfig> {
    ServiceConfigs Configs() const override;
};

/// Creates the listed services in dependency order, starts them together and, once all have started,
/// provides them. After a failure none is provided. The locator must outlive the task.
Task<> ProvideWith(IServiceLocator& locator, const IServiceLocatorConfig& config);

} // namespace Vantrel
