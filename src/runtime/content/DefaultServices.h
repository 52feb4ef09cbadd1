#pragma once

#include "runtime/ads/AdsConfigs.h"
#include "runtime/analytics/AnalyticsConfigs.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/console/ConsoleManager.h"
#include "runtime/data/DataManager.h"
#include "runtime/dialogs/DialogManager.h"
#include "runtime/dialogs/PopUp.h"
#include "runtime/inventory/InventoryManager.h"
#include "runtime/levels/LevelManager.h"
#include "runtime/log/LogManager.h"
#include "runtime/platform/PlatformManager.h"
#include "runtime/remoteconfig/RemoteConfigManager.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/services/ServiceLocatorConfig.h"
#include "runtime/store/StoreManager.h"
#include "runtime/upgrades/UpgradeManager.h"

namespace Vantrel {

/// One slot for each of the framework's services. An empty slot starts nothing.
struct ScriptableServiceLocatorConfigImpl final : IServiceLocatorConfig {
    template <class Config>
    using Slot = std::shared_ptr<const Config>;

    /// With the plain choice for ads, analytics, canvas, consent, data, log, platform and scenes. The ads
    /// also need the audio slot filled.
    static ScriptableServiceLocatorConfigImpl WithDefaults();

    /// Checks a list of further services: false, with a message, if one of them has a slot of its own.
    static bool ValidateConfigs(const ServiceConfigs& value, std::string& message);

    ServiceConfigs Configs() const override;

    Slot<ScriptableAdsManagerConfig> adsManager;
    Slot<ScriptableAnalyticsManagerConfig> analyticsManager;
    Slot<ScriptableAudioManagerConfig> audioManager;
    Slot<ScriptableCanvasManagerConfig> canvasManager;
    Slot<ScriptableConsentManagerConfig> consentManager;
    Slot<ScriptableConsoleManagerConfig> consoleManager;
    Slot<ScriptableDataManagerConfig> dataManager;
    Slot<ScriptableDialogManagerConfig> dialogManager;
    Slot<ScriptableInventoryManagerConfig> inventoryManager;
    Slot<ScriptableLevelManagerConfig> levelManager;
    Slot<ScriptableLogManagerConfig> logManager;
    Slot<ScriptablePlatformManagerConfig> platformManager;
    Slot<ScriptablePopUpManagerConfig> popUpManager;
    Slot<ScriptableRemoteConfigManagerConfig> remoteConfigManager;
    Slot<ScriptableSceneManagerConfig> sceneManager;
    Slot<ScriptableStoreManagerConfig> storeManager;
    Slot<ScriptableUpgradeManagerConfig> upgradeManager;
};

} // namespace Vantrel
