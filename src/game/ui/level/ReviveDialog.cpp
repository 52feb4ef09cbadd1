/*
 * Counts down the offer to revive and ends it by payment, ad or time-out. _isPaused holds the
 * clock while one of these is under way, and a failed attempt starts the full time again.
 */
#include "game/ui/level/ReviveDialog.h"

#include "game/ui/shops/ShopDialog.h"

namespace App {

void ReviveDialog::SetReviveCost(int cost) {
    _cost = cost;
    _view.costReviveText.SetText(std::to_string(cost));
}

Task<> ReviveDialog::OnReplayButtonPressed() {
    if (!Accept("replay")) {
        co_return;
    }
    // Set before anything is awaited, or OnFrame could time the dialog out behind the shop. After
    // a successful payment it stays set.
    _isPaused = true;
    if (_kit.TryPay(_cost)) {
        co_await Hide(ReviveDialogResult::Revive);
    } else {
        co_await Run(_kit.Create<ShopDialog>());
        StartCountdown();
    }
}

Task<> ReviveDialog::OnWatchAdsButtonPressed() {
    if (!Accept("ads")) {
        co_return;
    }
    _isPaused = true;
    if (co_await _kit.PlayRewardedAd()) {
        co_await Hide(ReviveDialogResult::Revive);
    } else {
        StartCountdown();
    }
}

void ReviveDialog::OnFrame(float delta) {
    if (IsActive() && !_isPaused) {
        SetRemainTime(_remainTime - delta);
        if (_remainTime <= 0) {
            TimeOut().Detach();
        }
    }
}

void ReviveDialog::SetRemainTime(float seconds) {
    _remainTime = seconds;
    // With 4.4 seconds left the text reads 4 and the ring is filled to 0.88.
    _view.countdownText.SetText(std::to_string(Host::RoundToInt(seconds)));
    _view.countdownRing.SetFillAmount(seconds / TimeRevive);
}

void ReviveDialog::StartCountdown() {
    _isPaused = false;
    SetRemainTime(TimeRevive);
}

Task<> ReviveDialog::TimeOut() {
    // Keeps the next frame from starting a second time-out during the ad.
    _isPaused = true;
    co_await ShowInterstitialAd(_kit.Ads());
    co_await Hide(ReviveDialogResult::TimeOut);
}

} // namespace App
