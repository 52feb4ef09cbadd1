#pragma once

#include "runtime/services/Service.h"
#include "runtime/store/Item.h"

#include <memory>

namespace Vantrel {

/// A view of one level's stored progress. It keeps no state, so it can be kept or dropped freely.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual int Index() const = 0;
    virtual const std::string& Mode() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual int Stars() const = 0;
    virtual int Scores() const = 0;
    virtual bool IsRewarded() const = 0;
    virtual const ItemBundles& Rewards() const = 0;
    /// Keeps the better stars and the better score, and unlocks every level up to the next.
    virtual void Complete(int stars, int scores) = 0;
    /// Only remembers the claim; the caller pays the rewards.
    virtual void ClaimRewards() = 0;
};

/// A view of one run of levels, such as a campaign. Its own lock is apart from those of its levels.
class ILevelMode {
public:
    virtual ~ILevelMode() = default;

    virtual const std::string& Id() const = 0;
    virtual bool IsUnlocked() const = 0;
    /// The index of the last level.
    virtual int MaxLevel() const = 0;
    /// How many are unlocked.
    virtual int UnlockedLevels() const = 0;
    virtual void Unlock() = 0;
    /// Raises for an index that the mode does not have.
    virtual std::shared_ptr<ILevel> GetLevel(int level) const = 0;
    /// Up to and including that index.
    virtual void UnlockLevels(int level) = 0;
};

/// Stored progress through levels that are grouped into modes.
class ILevelManager : public ServiceAttribute<"Vantrel.ILevelManager"> {
public:
    virtual Task<> Initialize() = 0;
    /// Raises for an unknown mode.
    virtual std::shared_ptr<ILevelMode> GetMode(const std::string& mode) const = 0;
};

inline std::shared_ptr<ILevel> GetLevel(const ILevelManager& manager, const std::string& mode, int level) {
    return manager.GetMode(mode)->GetLevel(level);
}

inline void CompleteLevel(ILevelManager& manager, const std::string& mode, int level, int stars, int scores) {
    GetLevel(manager, mode, level)->Complete(stars, scores);
}

} // namespace Vantrel
