/*
 * Gathers the framework's service configs from their slots. `WithDefaults` fills some slots, a
 * game may replace or add others, and `Configs` lists those that are filled. `ValidateConfigs`
 * looks at a separate list of further services, so that none of them competes with a slot.
 */
#include "runtime/content/DefaultServices.h"

#include "host/core/TypeName.h"

namespace Vantrel {

ScriptableServiceLocatorConfigImpl ScriptableServiceLocatorConfigImpl::WithDefaults() {
    // The slots not set below stay null: audio, console, dialogs, inventory, levels, pop-ups,
    // remote config, store and upgrades.
    ScriptableServiceLocatorConfigImpl config;
    config.adsManager = std::make_shared<ScriptableNullAdsManagerConfig>();
    config.analyticsManager = std::make_shared<ScriptableHostAnalyticsManagerConfig>();
    config.canvasManager = std::make_shared<ScriptableCanvasManagerConfigImpl>();
    config.consentManager = std::make_shared<ScriptableNullConsentManagerConfig>();
    config.dataManager = std::make_shared<ScriptableJsonDataManagerConfig>();
    config.logManager = std::make_shared<ScriptableHostLogManagerConfig>();
    config.platformManager = std::make_shared<ScriptablePlatformManagerConfig>();
    config.sceneManager = std::make_shared<ScriptableSceneManagerConfigImpl>();
    return config;
}

bool ScriptableServiceLocatorConfigImpl::ValidateConfigs(const ServiceConfigs& value, std::string& message) {
    // A new slot needs an entry both here and in `Configs`. Left out here, a clash goes unnoticed;
    // left out there, the service is not listed.
    const std::vector<std::type_index> builtIn{
        typeid(IAdsManager),       typeid(IAnalyticsManager),    typeid(IAudioManager), typeid(ICanvasManager),
        typeid(IConsentManager),   typeid(IConsoleManager),      typeid(IDataManager),  typeid(IDialogManager),
        typeid(IInventoryManager), typeid(ILevelManager),        typeid(ILogManager),   typeid(IPlatformManager),
        typeid(IPopUpManager),     typeid(IRemoteConfigManager), typeid(ISceneManager), typeid(IStoreManager),
        typeid(IUpgradeManager),
    };
    for (const auto& config : value) {
        // A service with a slot is refused even if that slot is empty. The first clash ends the
        // check, and the message is untouched on success.
        if (std::ranges::count(builtIn, config->Service()) > 0) {
            message = "Duplicated type " + Host::FullTypeName(config->Service());
            return false;
        }
    }
    return true;
}

ServiceConfigs ScriptableServiceLocatorConfigImpl::Configs() const {
    ServiceConfigs configs{adsManager,       analyticsManager, canvasManager,   consentManager, consoleManager,
                           dataManager,      logManager,       sceneManager,    audioManager,   dialogManager,
                           inventoryManager, levelManager,     platformManager, popUpManager,   remoteConfigManager,
                           storeManager,     upgradeManager};
    // The order above survives: with only audio and console filled, console comes first.
    std::erase(configs, nullptr);
    return configs;
}

} // namespace Vantrel
