/*
 * Turns ads configurations into initializers that build a manager and start it.
 * `DependentServices` and `CreateInitializer` work as a pair: the order in which the first lists
 * the types gives the indices at which the second reads the services. The platform and extending
 * configurations delegate both calls to another configuration, and the extending one shifts the
 * indices to make room for its own two services.
 */
#include "runtime/ads/AdsConfigs.h"

#include "runtime/ads/AdsManager.h"
#include "runtime/ads/ExtendAdsManager.h"
#include "runtime/dialogs/DialogManager.h"
#include "runtime/dialogs/PopUp.h"

namespace Vantrel {
namespace {

using ConfigPointer = std::shared_ptr<const ScriptableAdsManagerConfig>;

ConfigPointer Required(ConfigPointer config, std::string_view name) {
    if (!config) {
        throw Host::ArgumentNullError(name);
    }
    return config;
}

// A null configuration has nothing to report here, whereas `DependentServices` and
// `CreateInitializer` raise for it through `Required`.
std::vector<std::string> MissingPackagesOf(const ConfigPointer& config) {
    return config ? config->MissingPackages() : std::vector<std::string>();
}

// Takes both pointers by value because a coroutine may outlive its caller's references; the copies
// live in its frame until the end.
Task<> StartExtended(std::shared_ptr<IServiceInitializer> wrapped, std::shared_ptr<IAdsManager> manager) {
    co_await wrapped->Initialize();
    // Comes second because `ExtendAdsManager` passes this call on to the manager that `wrapped`
    // has just started.
    co_await manager->Initialize(StartUpTimeOut);
}

} // namespace

std::vector<std::type_index> ScriptableNullAdsManagerConfig::DependentServices() const {
    return {typeid(IAnalyticsManager), typeid(IAudioManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableNullAdsManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    const NullAdsManager::Builder builder{result, message, services.At<IAnalyticsManager>(0),
                                          services.At<IAudioManager>(1)};
    return Initializing(builder.Build(), StartUpTimeOut);
}

std::vector<std::type_index> ScriptablePlatformAdsManagerConfig::DependentServices() const {
    return Required(CurrentConfig(), "defaultConfig")->DependentServices();
}

std::vector<std::string> ScriptablePlatformAdsManagerConfig::MissingPackages() const {
    return MissingPackagesOf(CurrentConfig());
}

std::unique_ptr<IServiceInitializer>
ScriptablePlatformAdsManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    return Required(CurrentConfig(), "defaultConfig")->CreateInitializer(services);
}

std::vector<std::type_index> ScriptableExtendAdsManagerConfig::DependentServices() const {
    std::vector<std::type_index> types = Required(config, "config")->DependentServices();
    // In front, so that these two sit at 0 and 1 whatever is wrapped. Round a null ads
    // configuration the list reads dialogs 0, pop-ups 1, analytics 2, audio 3.
    types.insert(types.begin(), {typeid(IDialogManager), typeid(IPopUpManager)});
    return types;
}

std::vector<std::string> ScriptableExtendAdsManagerConfig::MissingPackages() const {
    return MissingPackagesOf(config);
}

std::unique_ptr<IServiceInitializer>
ScriptableExtendAdsManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    const std::size_t count = Required(config, "config")->DependentServices().size();
    // The slice gives the wrapped configuration its own services counted from 0 again. In the
    // example above `count` is 2, so its 0 and 1 are entries 2 and 3 here.
    const std::shared_ptr wrapped = config->CreateInitializer(services.Slice(2, count));
    const auto manager = std::make_shared<ExtendAdsManager>(ServiceCast<IAdsManager>(wrapped->Instance()),
                                                            services.At<IDialogManager>(0),
                                                            services.At<IPopUpManager>(1), capDuration, showPopUp);
    return std::make_unique<ServiceInitializer>(manager,
                                                [wrapped, manager] { return StartExtended(wrapped, manager); });
}

} // namespace Vantrel
