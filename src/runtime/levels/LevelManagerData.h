#pragma once

#include "runtime/core/OrderedMap.h"
#include "runtime/core/Vocabulary.h"

namespace Vantrel {

class IDataManager;

struct LevelData {
    void Describe(auto member) {
        member("stars", stars);
        member("scores", scores);
        member("is_rewarded", isRewarded);
    }

    int stars = 0;
    int scores = 0;
    bool isRewarded = false;
};

struct LevelModeData {
    void Describe(auto member) {
        member("is_unlocked", isUnlocked);
        member("levels", levels);
    }

    bool isUnlocked = false;
    /// One for each unlocked level.
    std::vector<LevelData> levels;
};

/// The level manager's stored record. Every change is saved at once; one before loading raises.
class LevelManagerData final : public Host::Object {
public:
    explicit LevelManagerData(std::shared_ptr<IDataManager> dataManager) : _dataManager(std::move(dataManager)) {}

    Task<> Initialize();

    bool IsModeUnlocked(const std::string& mode) const;
    int GetUnlockedLevels(const std::string& mode) const;
    /// A fresh record for a level that has none.
    LevelData GetLevel(const std::string& mode, int level) const;

    void UnlockMode(const std::string& mode);
    void UnlockLevels(const std::string& mode, int level);
    void CompleteLevel(const std::string& mode, int level, int stars, int scores, bool isLastLevel);
    void ClaimRewards(const std::string& mode, int level, bool isRewarded);

private:
    struct Data {
        void Describe(auto member) { member("modes", modes); }

        OrderedMap<std::string, LevelModeData> modes;
    };

    /// Makes the mode's record, with its levels up to that index.
    LevelModeData& EnsureLevel(const std::string& mode, int level);
    void Save();

    std::shared_ptr<IDataManager> _dataManager;
    Data _data;
    bool _isLoaded = false;
};

} // namespace Vantrel
