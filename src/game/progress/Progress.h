#pragma once

#include "game/common/Kinds.h"
#include "game/common/Vocabulary.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/observers/ObserverManager.h"

// The services that remember the player between runs. Each saves with every change.
namespace App {

using BoosterCounts = Vantrel::OrderedMap<BoosterType, int>;

class ILevelService : public ServiceAttribute<"App.ILevelService"> {
public:
    /// The highest level that is unlocked, counting from 0.
    virtual int CurrentLevel() const = 0;
    virtual void SetCurrentLevel(int level) = 0;
    virtual int GetStar(int level) const = 0;
    /// Stars are never lowered, and never above 3.
    virtual void SetStar(int level, int star) = 0;
};

class IRateManager : public ServiceAttribute<"App.IRateManager"> {
public:
    virtual bool IsComplete() const = 0;
    virtual void SetComplete(bool isComplete) = 0;
};

class ITutorialManager : public ServiceAttribute<"App.ITutorialManager"> {
public:
    virtual bool SelectGunComplete() const = 0;
    virtual void SetSelectGunComplete(bool isComplete) = 0;
    virtual bool HowToPlayComplete() const = 0;
    virtual void SetHowToPlayComplete(bool isComplete) = 0;
};

/// Free coins: `MaxTime` rewards, and then none until `Interval` seconds after the last.
class ICountdownCoinManager : public ServiceAttribute<"App.ICountdownCoinManager"> {
public:
    static constexpr int Interval = 10800;
    static constexpr int MaxTime = 2;

    /// Seconds; negative once the interval has passed, and never more than the interval.
    virtual std::int64_t GetRemainingTime() const = 0;
    virtual bool IsAvailable() = 0;
    virtual void EarnReward() = 0;
};

struct ShopBoosterObserver {
    std::function<void(BoosterType type)> OnNumBoosterChanged;
    std::function<void(BoosterType gun)> OnNumBulletChanged;
};

/// What has been bought. A gun is available while its booster count is above zero.
class IShopBoosterManager : public ServiceAttribute<"App.IShopBoosterManager">,
                            public Vantrel::IObserverManager<ShopBoosterObserver> {
public:
    virtual const BoosterCounts& AllBoosters() const = 0;
    virtual int CountBooster(BoosterType type) const = 0;
    virtual void BuyBooster(BoosterType type, int amount) = 0;
    virtual void UseBooster(BoosterType type, int amount) = 0;
    virtual Bullets GetBulletsByGun(BoosterType gun) const = 0;
    /// Unlimited bullets stay unlimited. A count of zero takes the gun away.
    virtual void SetBulletsByGun(BoosterType gun, int value) = 0;
};

struct SkinConfig {
    /// In gold.
    int cost = 0;
    /// Rewarded ads that unlock it; 0 for a skin that is bought.
    int maxTimeWatchAds = 0;
    /// The share that it adds to a level's reward.
    float rewardCoinPercent = 0;
    /// Granted at the start of every level.
    BoosterCounts rewardBoosters;
};

/// One skin as the shops show it, at the time it was asked for.
struct SkinInfo : SkinConfig {
    CharacterSkin skin = CharacterSkin::Basic;
    int countWatchAds = 0;
    bool isOwned = false;
    bool isSelected = false;
};

class ICharacterSkinManager : public ServiceAttribute<"ICharacterSkinManager"> {
public:
    static constexpr std::array AllSkins{
        CharacterSkin::Basic, CharacterSkin::WatchAdRed, CharacterSkin::WatchAdBlue, CharacterSkin::YellowHat,
        CharacterSkin::Dino,  CharacterSkin::Pig,        CharacterSkin::Doremon,     CharacterSkin::Pilot};

    virtual CharacterSkin CurrentSkin() const = 0;
    virtual void SetCurrentSkin(CharacterSkin skin) = 0;
    virtual void SetOwned(CharacterSkin skin, bool isOwned) = 0;
    virtual SkinInfo GetInfo(CharacterSkin skin) const = 0;
    /// Counts one watched ad towards the skin, which becomes owned with the last that it needs.
    virtual void WatchAdsSuccess(CharacterSkin skin) = 0;
};

/// "01:05", with the hours in front when there are any.
std::string GetTimeString(std::int64_t seconds);

} // namespace App
