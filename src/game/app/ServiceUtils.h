#pragma once

#include "game/common/Vocabulary.h"
#include "runtime/analytics/IAnalyticsManager.h"
#include "runtime/audio/AudioInfo.h"
#include "runtime/audio/IAudioManager.h"
#include "runtime/data/DataManager.h"
#include "runtime/services/ServiceLocatorConfig.h"
#include "runtime/store/IStoreManager.h"

namespace App::ServiceUtils {

/// Starts the framework's services that the configuration lists and then the game's own, and provides them
/// all globally. Once for each run.
Task<> Initialize(std::shared_ptr<const Vantrel::IServiceLocatorConfig> config);

Vantrel::AudioInfos ClipTable();
std::shared_ptr<Vantrel::IAudioManager> CreateAudioManager(std::shared_ptr<Vantrel::IDataManager> dataManager);
std::shared_ptr<Vantrel::IStoreManager> CreateStoreManager(std::shared_ptr<Vantrel::IAnalyticsManager> analyticsManager,
                                                           std::shared_ptr<Vantrel::IDataManager> dataManager);

} // namespace App::ServiceUtils
