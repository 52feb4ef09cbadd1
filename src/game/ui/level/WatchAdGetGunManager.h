#pragma once

#include "game/ui/level/RewardAdItem.h"
#include "game/world/rules/ICharacterManager.h"

namespace App {

/// Offers three guns, one after the other, each for an ad and for this level only.
class WatchAdGetGunManager final : public Component {
public:
    WatchAdGetGunManager(const RewardAdItem& rewardGiftItem, IBoosterManager& boosterManager)
        : _rewardGiftItem(rewardGiftItem), _boosterManager(boosterManager) {}

    void SetAvailable(bool isAvailable);
    /// Completes when the ad, or the message in its place, has gone.
    Task<> OnWatchAdButtonPressed();
    Button& GiftButton() const { return _rewardGiftItem.button; }

private:
    void OnCreate() override;
    void EarnReward();

    RewardAdItem _rewardGiftItem;
    IBoosterManager& _boosterManager;
    ScreenKit _kit{*this};
    std::size_t _displayGunIndex = 0;
    bool _available = false;
};

} // namespace App
