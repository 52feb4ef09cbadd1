#pragma once

#include "host/async/Combinators.h"
#include "runtime/levels/ILevelManager.h"
#include "runtime/levels/LevelManagerData.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

struct ScriptableLevelConfig {
    ItemBundles rewards;
};

struct ScriptableLevelModeConfig {
    /// The index of the last level.
    int MaxLevel() const { return static_cast<int>(levels.size()) - 1; }

    std::string mode;
    /// How many are unlocked from the start.
    int unlockedLevels = 0;
    std::vector<ScriptableLevelConfig> levels;
};

class LevelManager final : public ILevelManager {
public:
    /// Raises for two modes with one id.
    LevelManager(std::shared_ptr<IDataManager> dataManager, const std::vector<ScriptableLevelModeConfig>& modes);

    Task<> Initialize() override;
    std::shared_ptr<ILevelMode> GetMode(const std::string& mode) const override;

private:
    Task<> Start();

    /// Both are shared with the views, which may outlive the manager.
    std::shared_ptr<LevelManagerData> _data;
    OrderedMap<std::string, std::shared_ptr<const ScriptableLevelModeConfig>> _modes;
    Host::SingleFlight<> _initializer;
};

using ScriptableLevelManagerConfig = ScriptableServiceConfig<ILevelManager>;

struct ScriptableLevelManagerConfigImpl final : ScriptableLevelManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    std::vector<ScriptableLevelModeConfig> modes;
};

} // namespace Vantrel
