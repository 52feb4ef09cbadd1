/*
 * Answers the main menu's buttons: each one reports the press and then opens a dialog, loads the
 * map or plays an ad for gold. The flows are detached, so the handlers return before their dialogs
 * close. Creation fills in the ad's reward and starts the pulses.
 */
#include "game/ui/scenes/MenuScene.h"

#include "game/common/Constant.h"
#include "game/ui/dialogs/SharedDialogs.h"
#include "game/ui/scenes/Navigation.h"
#include "game/ui/shops/ShopDialog.h"

namespace App {

void MenuScene::OnPlayButtonPressed() {
    _kit.Press("play");
    LoadMapScene().Detach();
}

void MenuScene::OnSettingsButtonPressed() {
    _kit.Press("settings");
    _kit.Create<SettingsDialog>().Show().Detach();
}

Task<> MenuScene::OnBonusButtonPressed() {
    _kit.Press("bonus");
    // Gold is added only if the ad reports success; otherwise the press ends without effect.
    if (co_await _kit.PlayRewardedAd()) {
        _kit.AddGold(Constant::REWARD_WATCH_ADS);
    }
}

void MenuScene::OnShopButtonPressed() {
    _kit.Play(Audio::Button);
    _kit.TrackClick("shop");
    _kit.Create<ShopDialog>().Show().Detach();
}

void MenuScene::OnRateButtonPressed() {
    _kit.Press("rate");
    _kit.AskForRating().Detach();
}

void MenuScene::OnCreate() {
    _view.rewardText.SetText("+" + std::to_string(Constant::REWARD_WATCH_ADS));
    TrackScene(_kit.Analytics(), *this, "menu_scene");
    Pulse(_view.btnPlayLayer, 0.9f, 1, 1);
    Pulse(_view.btnWatchAdsLayer, 0.9f, 1, 1);
    // The warning stays until both of the skins are owned; owning just one of them still shows it.
    const bool ownsFreeSkins = _characterSkinManager->GetInfo(CharacterSkin::WatchAdRed).isOwned &&
                               _characterSkinManager->GetInfo(CharacterSkin::WatchAdBlue).isOwned;
    _view.skinWarningLayer.SetActive(!ownsFreeSkins);
    if (!ownsFreeSkins) {
        Pulse(_view.skinWarningLayer, 0.7f, 1, 1);
    }
}

} // namespace App
