/*
 * Holds the player's progress in one saved record for each service, read once and then served from
 * memory. Getters look only at the loaded copy, while setters change that copy and have
 * SavedRecord write it back whole. Each Data struct is both the state in memory and, through
 * Describe, the list of names and fields that make up the record. What a new player starts with is
 * either the defaults in Data or the value that a constructor passes along.
 */
#pragma once

#include "game/progress/Progress.h"
#include "game/progress/SavedRecord.h"

// Each of these must have been initialised before it is used.
namespace App {

using DataManager = std::shared_ptr<Vantrel::IDataManager>;

class DefaultLevelService final : public ILevelService {
public:
    // Serves twice: as the key of the record, and as the record's name when a stored number is
    // checked against its range.
    static constexpr auto Key = "level_service";

    explicit DefaultLevelService(DataManager dataManager) : _data(std::move(dataManager), Key) {}

    Task<> Initialize();
    int CurrentLevel() const override { return _data->currentLevel; }
    void SetCurrentLevel(int level) override;
    // Gives 0 while there is no table, so it can be asked before any star is stored.
    int GetStar(int level) const override { return _data->stars ? _data->stars->ValueOr(level) : 0; }
    void SetStar(int level, int star) override;

private:
    struct Data {
        void Describe(auto member) {
            member("currentLevel", currentLevel);
            member("stars", stars);
        }

        int currentLevel = 0;
        // Optional, so that Initialize can tell a record without the table from one whose table is
        // empty.
        std::optional<Vantrel::OrderedMap<int, int>> stars;
    };

    SavedRecord<Data> _data;
};

class DefaultRateManager final : public IRateManager {
public:
    explicit DefaultRateManager(DataManager dataManager) : _data(std::move(dataManager), "rate_manager") {}

    // A flag has no range to check, so loading is all there is to do.
    Task<> Initialize() { return _data.Load(); }
    bool IsComplete() const override { return _data->complete; }
    void SetComplete(bool isComplete) override;

private:
    struct Data {
        void Describe(auto member) { member("complete", complete); }

        bool complete = false;
    };

    SavedRecord<Data> _data;
};

class DefaultTutorialManager final : public ITutorialManager {
public:
    explicit DefaultTutorialManager(DataManager dataManager) : _data(std::move(dataManager), "tutorial_manager") {}

    Task<> Initialize() { return _data.Load(); }
    bool SelectGunComplete() const override { return _data->selectGunComplete; }
    void SetSelectGunComplete(bool isComplete) override;
    bool HowToPlayComplete() const override { return _data->howToPlayComplete; }
    void SetHowToPlayComplete(bool isComplete) override;

private:
    struct Data {
        // The names are given apart from the fields and differ from them in case, so renaming a
        // field must not change its name here.
        void Describe(auto member) {
            member("SelectGunComplete", selectGunComplete);
            member("HowToPlayComplete", howToPlayComplete);
        }

        bool selectGunComplete = false;
        bool howToPlayComplete = false;
    };

    SavedRecord<Data> _data;
};

class DefaultCountdownCoinManager final : public ICountdownCoinManager {
public:
    static constexpr auto Key = "countdown_coin_manager";

    // Starts a new player with both rewards at hand, where the default in Data would be none. A
    // loaded record replaces this.
    explicit DefaultCountdownCoinManager(DataManager dataManager)
        : _data(std::move(dataManager), Key, {.remainCount = MaxTime}) {}

    Task<> Initialize();
    std::int64_t GetRemainingTime() const override;
    // Not const, as it may pull back a last reward that lies in the future, and may refill the
    // count.
    bool IsAvailable() override;
    void EarnReward() override;

private:
    struct Data {
        void Describe(auto member) {
            member("_lastTimePoint", lastTimePoint);
            member("_remainCount", remainCount);
        }

        // Unix time in seconds. At 0 the interval has long passed, so a player without a reward
        // yet has no wait.
        std::int64_t lastTimePoint = 0;
        int remainCount = 0;
    };

    SavedRecord<Data> _data;
};

class DefaultShopBoosterManager final : public Vantrel::ObserverManager<ShopBoosterObserver, IShopBoosterManager> {
public:
    static constexpr auto Key = "shop_booster_manager";

    explicit DefaultShopBoosterManager(DataManager dataManager) : _data(std::move(dataManager), Key) {}

    Task<> Initialize();
    // Refers to the live table, so later purchases and uses show through it.
    const BoosterCounts& AllBoosters() const override { return _data->boosters; }
    int CountBooster(BoosterType type) const override { return _data->boosters.ValueOr(type); }
    void BuyBooster(BoosterType type, int amount) override;
    void UseBooster(BoosterType type, int amount) override;
    Bullets GetBulletsByGun(BoosterType gun) const override { return {_data->numBullets.ValueOr(gun)}; }
    void SetBulletsByGun(BoosterType gun, int value) override;

private:
    struct Data {
        void Describe(auto member) {
            member("boosters", boosters);
            member("_numBullets", numBullets);
        }

        // Counts by type. For a gun, reaching 0 bullets also brings its count here to 0.
        BoosterCounts boosters;
        BoosterCounts numBullets;
    };

    // Both buying and using end here, so each change of a booster count is announced and saved in
    // the same way.
    void SetCount(BoosterType type, int count);

    SavedRecord<Data> _data;
};

class DefaultCharacterSkinManager final : public ICharacterSkinManager {
public:
    static constexpr auto Key = "skin_data";

    // Basic is owned from the start, to match the skin that a new record wears.
    explicit DefaultCharacterSkinManager(DataManager dataManager)
        : _data(std::move(dataManager), Key, {.ownedSkins = {CharacterSkin::Basic}}) {}

    Task<> Initialize();
    CharacterSkin CurrentSkin() const override { return _data->currentCharacterSkin; }
    void SetCurrentSkin(CharacterSkin skin) override;
    // Not part of the interface, whose callers read the same answer from the SkinInfo that GetInfo
    // returns.
    bool IsOwned(CharacterSkin skin) const;
    void SetOwned(CharacterSkin skin, bool isOwned) override;
    SkinInfo GetInfo(CharacterSkin skin) const override;
    void WatchAdsSuccess(CharacterSkin skin) override;

private:
    struct Data {
        void Describe(auto member) {
            member("currentCharacterSkin", currentCharacterSkin);
            member("ownedSkins", ownedSkins);
            member("_countWatchAds", countWatchAds);
        }

        CharacterSkin currentCharacterSkin = CharacterSkin::Basic;
        std::vector<CharacterSkin> ownedSkins;
        // Kept after the skin is unlocked, and not cleared when ownership is taken away.
        Vantrel::OrderedMap<CharacterSkin, int> countWatchAds;
    };

    SavedRecord<Data> _data;
};

} // namespace App
