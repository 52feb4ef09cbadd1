/*
 * Runs the dialogs that end a level, won or lost, and pays the gold they offer. The winning dialog
 * works out its reward afresh from the stars, the boss and the worn skin whenever it shows or pays
 * it, so stars and boss have to be set before a button is pressed.
 */
#include "game/ui/level/ResultDialogs.h"

#include "game/common/Constant.h"
#include "game/common/Lookup.h"
#include "game/ui/shops/ShopDialog.h"

#include <fmt/core.h>

namespace App {

void LevelCompleteDialog::SetStar(int stars) {
    _stars = stars;
    // Another number is stored but redraws nothing.
    if (stars >= 0 && stars <= 3) {
        ShowFirst(_view.starsLayer, stars);
        UpdateRewards();
    }
}

void LevelCompleteDialog::SetBossSkin(std::optional<EnemySkin> boss) {
    _bossSkin = boss;
    _view.starRow.SetActive(!boss);
    UpdateRewards();
}

int LevelCompleteDialog::GetBaseReward() const {
    // Each boss that can be beaten needs an entry in the table, as value() has no fallback.
    const int base =
        _bossSkin ? Lookup(Constant::REWARD_COIN_KILL_BOSS, *_bossSkin).value() : Constant::REWARD_COIN_COMPLETE_LEVEL;
    const float bonus = _characterSkinManager->GetInfo(_characterSkinManager->CurrentSkin()).rewardCoinPercent;
    // The bonus is a fraction: 0.25 on a base of 100 makes 125.
    return base + Host::RoundToInt(bonus * static_cast<float>(base));
}

void LevelCompleteDialog::OnNextLevelButtonPressed() {
    if (Accept("next_level")) {
        _kit.AddGold(Reward());
        Hide(LevelCompleteDialogResult::NextLevel).Detach();
    }
}

Task<> LevelCompleteDialog::OnWatchAdsButtonPressed() {
    if (Accept("ads") && co_await _kit.PlayRewardedAd()) {
        // Twice what the plain button pays. With three stars and a base of 100, that is 400
        // instead of 200.
        _kit.AddGold(2 * Reward());
        co_await Hide(LevelCompleteDialogResult::WatchAdsSuccess);
    }
}

void LevelCompleteDialog::OnSetUp() {
    UpdateRewards();
    _kit.Play(Audio::LevelUp);
    Pulse(_view.btnFreeLayer, 0.9f, 0.5f, 0.5f);
}

void LevelCompleteDialog::UpdateRewards() const {
    _view.coinRewardTxt.SetText(std::to_string(Reward()));
    _view.coinRewardWatchAdsTxt.SetText(fmt::format("+{0}", 2 * Reward()));
}

void LevelFailedDialog::OnShopButtonPressed() {
    if (Accept("shop")) {
        _kit.Create<ShopDialog>().Show().Detach();
    }
}

Task<> LevelFailedDialog::OnWatchAdsButtonPressed() {
    if (Accept("ads") && co_await _kit.PlayRewardedAd()) {
        _kit.AddGold(Constant::REWARD_WATCH_ADS);
        // The dialog stays open, so disabling the button is what keeps the reward to one payment.
        _watchAdsButton.SetInteractable(false);
        _pulse.Kill();
    }
}

void LevelFailedDialog::OnSetUp() {
    _kit.Play(Audio::LevelFail);
    _rewardText.SetText(fmt::format("+{0}", Constant::REWARD_WATCH_ADS));
    _pulse = Pulse(_watchAdsButton.GetNode(), 0.9f, 1, 1);
}

} // namespace App
