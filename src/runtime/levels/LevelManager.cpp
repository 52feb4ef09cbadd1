#include "runtime/levels/LevelManager.h"

#include "runtime/data/DataManager.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using ModeConfig = std::shared_ptr<const ScriptableLevelModeConfig>;

class Level final : public ILevel {
public:
    Level(ModeConfig mode, std::shared_ptr<LevelManagerData> data, int index)
        : _mode(std::move(mode)), _data(std::move(data)), _index(index) {}

    int Index() const override { return _index; }
    const std::string& Mode() const override { return _mode->mode; }
    bool IsUnlocked() const override { return _index < _data->GetUnlockedLevels(Mode()); }
    int Stars() const override { return Record().stars; }
    int Scores() const override { return Record().scores; }
    bool IsRewarded() const override { return Record().isRewarded; }
    const ItemBundles& Rewards() const override { return _mode->levels[_index].rewards; }

    void Complete(int stars, int scores) override {
        _data->CompleteLevel(Mode(), _index, stars, scores, _index == _mode->MaxLevel());
    }

    void ClaimRewards() override {
        if (!IsRewarded()) {
            _data->ClaimRewards(Mode(), _index, true);
        }
    }

private:
    LevelData Record() const { return _data->GetLevel(Mode(), _index); }

    ModeConfig _mode;
    std::shared_ptr<LevelManagerData> _data;
    int _index;
};

class LevelMode final : public ILevelMode {
public:
    LevelMode(ModeConfig config, std::shared_ptr<LevelManagerData> data)
        : _config(std::move(config)), _data(std::move(data)) {}

    const std::string& Id() const override { return _config->mode; }
    bool IsUnlocked() const override { return _data->IsModeUnlocked(Id()); }
    int MaxLevel() const override { return _config->MaxLevel(); }
    int UnlockedLevels() const override { return _data->GetUnlockedLevels(Id()); }
    void UnlockLevels(int level) override { _data->UnlockLevels(Id(), level); }

    void Unlock() override {
        if (!IsUnlocked()) {
            _data->UnlockMode(Id());
        }
    }

    std::shared_ptr<ILevel> GetLevel(int level) const override {
        if (level < 0 || level > MaxLevel()) {
            throw Host::IndexOutOfRangeError(fmt::format("The mode {} has no level {}", Id(), level));
        }
        return std::make_shared<Level>(_config, _data, level);
    }

private:
    ModeConfig _config;
    std::shared_ptr<LevelManagerData> _data;
};

} // namespace

LevelManager::LevelManager(std::shared_ptr<IDataManager> dataManager,
                           const std::vector<ScriptableLevelModeConfig>& modes)
    : _data(std::make_shared<LevelManagerData>(std::move(dataManager))) {
    for (const ScriptableLevelModeConfig& config : modes) {
        if (_modes.Contains(config.mode)) {
            throw Host::ArgumentError("There are two modes with the id " + config.mode, "modes");
        }
        _modes[config.mode] = std::make_shared<const ScriptableLevelModeConfig>(config);
    }
}

Task<> LevelManager::Initialize() {
    return _initializer.Run([this] { return Start(); });
}

std::shared_ptr<ILevelMode> LevelManager::GetMode(const std::string& mode) const {
    if (!_modes.Contains(mode)) {
        throw Host::KeyNotFoundError("There is no mode " + mode);
    }
    return std::make_shared<LevelMode>(*_modes.Find(mode), _data);
}

Task<> LevelManager::Start() {
    co_await _data->Initialize();
    for (const auto& [mode, config] : _modes) {
        _data->UnlockLevels(mode, config->unlockedLevels - 1);
    }
}

std::vector<std::type_index> ScriptableLevelManagerConfigImpl::DependentServices() const {
    return {typeid(IDataManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableLevelManagerConfigImpl::CreateInitializer(const ServiceDependencies& services) const {
    return Initializing(std::make_shared<LevelManager>(services.At<IDataManager>(0), modes));
}

} // namespace Vantrel
