/*
 * Runs the gold page: packs are bought through the store by id, and free gold is given for an ad
 * once its countdown has run out. The countdown manager is polled every second, both for the
 * remaining time and for the layer over the free card. Watching the ad tells the same manager that
 * the reward was taken.
 */
#include "game/ui/shops/GoldShopLayer.h"

#include "host/async/Timers.h"

namespace App {
namespace {

constexpr auto FreeGoldId = "free_gold";

} // namespace

void CountdownText::OnCreate() {
    // Called once directly, so the text is right before the first repeat a second later.
    UpdateTimeRemaining();
    CallRepeatedly(*this, 1, 1, [this] { UpdateTimeRemaining(); });
}

void CountdownText::UpdateTimeRemaining() {
    _remainingText.SetText(_countdownManager->IsAvailable() ? ""
                                                            : GetTimeString(_countdownManager->GetRemainingTime()));
}

void GoldShopLayer::OnCreate() {
    const auto wire = [this](Button& button, std::function<void()> action) {
        button.Clicked.Connect(*this, [this, action = std::move(action)] {
            _kit.Play(Audio::Button);
            action();
        });
    };
    for (int index = 0; index < PackCount; ++index) {
        // The ids run from "gold_pack_0" to "gold_pack_5" and have to match the store's. The
        // amount on the card is read from the store under the same id that is later bought.
        const std::string id = "gold_pack_" + std::to_string(index);
        const ShopItem& card = _view.packs.at(index);
        card.amountText.SetText(std::to_string(GetGain(_kit.Store(), id, GoldId)));
        wire(card.button, [this, id] { GrantPack(id); });
    }
    wire(_view.watchAdsButton, [this] { WatchAdForGold().Detach(); });
    CheckCountdownItemAvailable();
    CallRepeatedly(*this, 1, 1, [this] { CheckCountdownItemAvailable(); });
}

void GoldShopLayer::CheckCountdownItemAvailable() {
    _view.disableWatchAdsLayer.SetActive(!_countdownManager->IsAvailable());
}

void GoldShopLayer::GrantPack(const std::string& id) {
    // The result counts as true on success; otherwise its message is shown to the player.
    if (const Vantrel::StoreResult result = _kit.Store().Purchase(id)) {
        _kit.Play(Audio::ClaimReward);
    } else {
        _kit.ShowMessage(result.message).Detach();
    }
}

Task<> GoldShopLayer::WatchAdForGold() {
    _kit.Log();
    _kit.TrackClick("shop_ads");
    // The layer over the card lets presses through, so this check is what turns them away during
    // the countdown.
    if (_countdownManager->IsAvailable() && co_await _kit.PlayRewardedAd()) {
        _kit.Play(Audio::ClaimReward);
        _kit.Store().Purchase(FreeGoldId);
        _countdownManager->EarnReward();
    }
}

} // namespace App
