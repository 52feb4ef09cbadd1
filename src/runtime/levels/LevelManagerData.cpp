#include "runtime/levels/LevelManagerData.h"

#include "runtime/data/DataManager.h"

namespace Vantrel {
namespace {

constexpr auto DataKey = "level_manager_data";

} // namespace

Task<> LevelManagerData::Initialize() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Get(DataKey, Data{});
    _isLoaded = true;
}

bool LevelManagerData::IsModeUnlocked(const std::string& mode) const {
    const LevelModeData* record = _data.modes.Find(mode);
    return record && record->isUnlocked;
}

int LevelManagerData::GetUnlockedLevels(const std::string& mode) const {
    const LevelModeData* record = _data.modes.Find(mode);
    return record ? static_cast<int>(record->levels.size()) : 0;
}

LevelData LevelManagerData::GetLevel(const std::string& mode, int level) const {
    return level >= 0 && level < GetUnlockedLevels(mode) ? _data.modes.Find(mode)->levels[level] : LevelData{};
}

void LevelManagerData::UnlockMode(const std::string& mode) {
    EnsureLevel(mode, -1).isUnlocked = true;
    Save();
}

void LevelManagerData::UnlockLevels(const std::string& mode, int level) {
    EnsureLevel(mode, level);
    Save();
}

void LevelManagerData::CompleteLevel(const std::string& mode, int level, int stars, int scores, bool isLastLevel) {
    LevelData& record = EnsureLevel(mode, isLastLevel ? level : level + 1).levels.at(level);
    record.stars = std::max(record.stars, stars);
    record.scores = std::max(record.scores, scores);
    Save();
}

void LevelManagerData::ClaimRewards(const std::string& mode, int level, bool isRewarded) {
    EnsureLevel(mode, level).levels.at(level).isRewarded = isRewarded;
    Save();
}

LevelModeData& LevelManagerData::EnsureLevel(const std::string& mode, int level) {
    // Otherwise an empty record would be saved over the player's.
    if (!_isLoaded) {
        throw Host::InvalidOperationError("The level progress has not been loaded yet");
    }
    LevelModeData& record = _data.modes[mode];
    if (level >= std::ssize(record.levels)) {
        record.levels.resize(static_cast<std::size_t>(level) + 1);
    }
    return record;
}

void LevelManagerData::Save() {
    _dataManager->Set(DataKey, _data);
}

} // namespace Vantrel
