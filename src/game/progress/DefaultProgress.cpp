/*
 * Keeps the player's progress in records held in memory and writes a whole record back when a
 * setter changes it. Loading comes first: each Initialize here reads its record and then brings
 * the stored numbers into the range that the later methods count on. Those corrections, like the
 * refill of the coin rewards, stay in memory until something else saves the record. What a skin
 * costs or how many ads it needs comes from a fixed table, and only what the player did with it is
 * stored.
 */
#include "game/progress/DefaultProgress.h"

#include "game/common/Lookup.h"
#include "host/core/Clock.h"
#include "runtime/core/Saturate.h"

#include <fmt/format.h>

#include <limits>

namespace App {
namespace {

using Vantrel::SaturatingAdd;
using Vantrel::Within;

constexpr int Most = std::numeric_limits<int>::max();

/// Brings each count of a stored table within what the game writes.
template <class Key>
void KeepWithin(Vantrel::OrderedMap<Key, int>& counts, std::string_view record, std::string_view what, int most) {
    // Walks a copy, since the body writes to the table that is being read.
    for (const auto& [entry, count] : std::vector(counts.begin(), counts.end())) {
        const std::string member = fmt::format("{} of {}", what, Vantrel::RecordJson::WriteKey(entry));
        counts[entry] = Within(record, member, count, 0, most);
    }
}

/// A function, as a configuration holds a map, which no constant can.
constexpr auto SkinConfigs() {
    using enum CharacterSkin;
    return std::to_array<std::pair<CharacterSkin, SkinConfig>>({
        {Basic, {}},
        {WatchAdRed, {.maxTimeWatchAds = 1}},
        {WatchAdBlue, {.maxTimeWatchAds = 3}},
        {YellowHat, {.cost = 1500, .rewardCoinPercent = 0.05f}},
        {Dino, {.cost = 3000, .rewardCoinPercent = 0.10f}},
        {Pig, {.cost = 4500, .rewardCoinPercent = 0.15f}},
        {Doremon, {.cost = 6000, .rewardCoinPercent = 0.20f}},
        {Pilot, {.cost = 12000, .rewardCoinPercent = 0.25f}},
    });
}

// ConfigOf finds a skin by its position alone, so a row left out or moved would hand one skin the
// terms of another.
static_assert(IsOnePerValue(SkinConfigs(), NamesOf(CharacterSkin{}).size(),
                            &std::pair<CharacterSkin, SkinConfig>::first),
              "a configuration for each CharacterSkin, in its order");

SkinConfig ConfigOf(CharacterSkin skin) {
    return SkinConfigs().at(static_cast<std::size_t>(skin)).second;
}

} // namespace

Task<> DefaultLevelService::Initialize() {
    co_await _data.Load();
    if (!_data->stars) {
        // Has to come before the table is dereferenced below, and SetStar throws on a record that
        // has none.
        _data->stars.emplace();
        _data.Save();
    }
    _data->currentLevel = Within(Key, "currentLevel", _data->currentLevel, 0, Most);
    KeepWithin(*_data->stars, Key, "the stars", 3);
}

void DefaultLevelService::SetCurrentLevel(int level) {
    _data->currentLevel = level;
    _data.Save();
}

void DefaultLevelService::SetStar(int level, int star) {
    // With 2 stars held, a result of 1 leaves 2, and a result of 5 gives 3.
    const int best = std::min(3, std::max(star, GetStar(level)));
    _data->stars.value()[level] = best;
    _data.Save();
}

void DefaultRateManager::SetComplete(bool isComplete) {
    // Compares with the value just replaced, so that setting the same value again writes nothing.
    if (std::exchange(_data->complete, isComplete) != isComplete) {
        _data.Save();
    }
}

void DefaultTutorialManager::SetSelectGunComplete(bool isComplete) {
    _data->selectGunComplete = isComplete;
    _data.Save();
}

void DefaultTutorialManager::SetHowToPlayComplete(bool isComplete) {
    _data->howToPlayComplete = isComplete;
    _data.Save();
}

std::int64_t DefaultCountdownCoinManager::GetRemainingTime() const {
    // Far beyond any real date, and small enough that the sum cannot overflow.
    constexpr std::int64_t Latest = std::int64_t{1} << 48;
    // After a reward at 1000, a clock at 5000 leaves 6800 seconds, and one at 12000 gives -200.
    const std::int64_t remaining =
        std::clamp(_data->lastTimePoint, -Latest, Latest) + Interval - Shared<Host::Clock>().UnixTime();
    // The cap matters while the clock is behind the last reward, which this const method cannot
    // correct as IsAvailable does.
    return std::min<std::int64_t>(remaining, Interval);
}

Task<> DefaultCountdownCoinManager::Initialize() {
    co_await _data.Load();
    _data->remainCount = Within(Key, "_remainCount", _data->remainCount, 0, MaxTime);
}

bool DefaultCountdownCoinManager::IsAvailable() {
    // A last reward after now means that the clock was moved back, or was ahead when it was taken: the wait
    // counts from now, or it would last as long as the clock was wrong.
    if (const std::int64_t now = Shared<Host::Clock>().UnixTime(); _data->lastTimePoint > now) {
        _data->lastTimePoint = now;
        _data.Save();
    }
    // The refill is not saved: until the next reward, a restart would only find it due again.
    if (_data->remainCount <= 0 && GetRemainingTime() <= 0) {
        _data->remainCount = MaxTime;
    }
    return _data->remainCount > 0;
}

void DefaultCountdownCoinManager::EarnReward() {
    // Goes from 2 to 1 to 0 and stays at 0. Only IsAvailable refills the count, so it has to be
    // asked before a reward is given.
    _data->remainCount = std::max(1, _data->remainCount) - 1;
    _data->lastTimePoint = Shared<Host::Clock>().UnixTime();
    _data.Save();
}

Task<> DefaultShopBoosterManager::Initialize() {
    co_await _data.Load();
    KeepWithin(_data->boosters, Key, "the boosters", Most);
    KeepWithin(_data->numBullets, Key, "the bullets", Most);
}

void DefaultShopBoosterManager::BuyBooster(BoosterType type, int amount) {
    SetCount(type, SaturatingAdd(CountBooster(type), amount));
}

void DefaultShopBoosterManager::UseBooster(BoosterType type, int amount) {
    if (_data->boosters.Contains(type)) {
        // Subtracts in 64 bits, where two ints cannot overflow: 3 less 5 gives -2, which becomes
        // 0.
        SetCount(type, std::max(0, Vantrel::Saturate(std::int64_t{CountBooster(type)} - amount)));
    }
}

void DefaultShopBoosterManager::SetBulletsByGun(BoosterType gun, int value) {
    if (GetBulletsByGun(gun).IsUnlimited()) {
        return;
    }
    _data->numBullets[gun] = value;
    // Comes after the new count is in place, so an observer that asks for it reads the new one.
    DispatchEvent(&ShopBoosterObserver::OnNumBulletChanged, gun);
    if (value == 0) {
        // Takes the whole booster count at once, which raises the booster event as well. The gun's
        // bullet entry stays, at 0.
        UseBooster(gun, CountBooster(gun));
    }
    _data.Save();
}

void DefaultShopBoosterManager::SetCount(BoosterType type, int count) {
    _data->boosters[type] = count;
    DispatchEvent(&ShopBoosterObserver::OnNumBoosterChanged, type);
    _data.Save();
}

Task<> DefaultCharacterSkinManager::Initialize() {
    co_await _data.Load();
    // A save from another version may wear an outfit that this one cannot draw.
    if (CurrentSkin() < CharacterSkin::Basic || CurrentSkin() > CharacterSkin::Pilot) {
        _data->currentCharacterSkin = CharacterSkin::Basic;
    }
    KeepWithin(_data->countWatchAds, Key, "the ads watched", Most);
}

void DefaultCharacterSkinManager::SetCurrentSkin(CharacterSkin skin) {
    if (std::exchange(_data->currentCharacterSkin, skin) != skin) {
        _data.Save();
    }
}

bool DefaultCharacterSkinManager::IsOwned(CharacterSkin skin) const {
    return std::ranges::find(_data->ownedSkins, skin) != _data->ownedSkins.end();
}

void DefaultCharacterSkinManager::SetOwned(CharacterSkin skin, bool isOwned) {
    // Also keeps a skin from being added to the list twice.
    if (isOwned == IsOwned(skin)) {
        return;
    }
    if (isOwned) {
        _data->ownedSkins.push_back(skin);
    } else {
        std::erase(_data->ownedSkins, skin);
    }
    _data.Save();
}

SkinInfo DefaultCharacterSkinManager::GetInfo(CharacterSkin skin) const {
    return {ConfigOf(skin), skin, _data->countWatchAds.ValueOr(skin), IsOwned(skin), skin == CurrentSkin()};
}

void DefaultCharacterSkinManager::WatchAdsSuccess(CharacterSkin skin) {
    int& count = _data->countWatchAds[skin];
    count = SaturatingAdd(count, 1);
    // WatchAdBlue needs 3 ads: counts of 1 and 2 change nothing, and the third makes it owned.
    if (count >= ConfigOf(skin).maxTimeWatchAds) {
        SetOwned(skin, true);
    }
    // Stores the count also when SetOwned had nothing to change and so did not save.
    _data.Save();
}

} // namespace App
