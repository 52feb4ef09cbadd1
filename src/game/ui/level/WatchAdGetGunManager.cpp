/*
 * Gives guns for watched ads, moving through a fixed list. _displayGunIndex names the gun on
 * offer, and it moves on only after a reward has been earned, so a failed ad leaves the same offer
 * standing.
 */
#include "game/ui/level/WatchAdGetGunManager.h"

#include "runtime/core/Saturate.h"

namespace App {
namespace {

constexpr std::array Guns{BoosterType::Gun2, BoosterType::Gun3, BoosterType::Gun4};
constexpr int BulletsPerGift = 15;

} // namespace

void WatchAdGetGunManager::SetAvailable(bool isAvailable) {
    _available = isAvailable;
    GiftButton().GetNode().SetActive(isAvailable);
}

Task<> WatchAdGetGunManager::OnWatchAdButtonPressed() {
    if (!_available) {
        co_return;
    }
    _kit.Log();
    _kit.LogEvent("conv_watch_ad_get_gun_" + std::to_string(_displayGunIndex));
    _kit.Play(Audio::Button);
    if (co_await _kit.PlayRewardedAd(ScreenKit::Until::Closed)) {
        EarnReward();
    }
}

void WatchAdGetGunManager::OnCreate() {
    _rewardGiftItem.Show(Guns.front(), BulletsPerGift);
    // Brings the button in line with the stored flag, which hides it unless the offer was made
    // available earlier.
    SetAvailable(_available);
}

void WatchAdGetGunManager::EarnReward() {
    _kit.Log();
    _kit.LogEvent("conv_watch_ad_got_gun_" + std::to_string(_displayGunIndex));
    _kit.Play(Audio::ClaimReward);
    const BoosterType gun = Guns.at(_displayGunIndex);
    _boosterManager.SetStackableBooster(
        gun, Vantrel::SaturatingAdd(_boosterManager.GetStackableBooster(gun), BulletsPerGift));
    // The index runs 0, 1, 2. After the third gun it stays at 2 and the offer is withdrawn.
    if (_displayGunIndex + 1 < Guns.size()) {
        _rewardGiftItem.Show(Guns.at(++_displayGunIndex), BulletsPerGift);
    } else {
        SetAvailable(false);
    }
}

} // namespace App
