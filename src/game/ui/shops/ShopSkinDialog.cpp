/*
 * Runs the skin shop and the dialog that gives the free skin for an ad. The skin manager holds
 * what is owned, worn and paid in ads, while the shop dialog keeps only the skin being looked at.
 * Each press changes the manager first and then redraws the cells from it, so no cell holds state
 * of its own.
 */
#include "game/ui/shops/ShopSkinDialog.h"

#include "game/common/Constant.h"
#include "game/ui/shops/ShopDialog.h"
#include "runtime/core/EnumNames.h"

#include <fmt/core.h>

namespace App {

using Vantrel::EnumName;

// Ownership is tested first, so the price matters only for a skin not yet owned: cost 500 gives
// Buy, cost 0 gives WatchAds.
SkinCharacterItem::State SkinCharacterItem::StateOf(const SkinInfo& info) {
    if (info.isOwned) {
        return info.isSelected ? State::Equipped : State::Equip;
    }
    return info.cost > 0 ? State::Buy : State::WatchAds;
}

void SkinCharacterItem::Show(const SkinInfo& info, bool isHighlighted) const {
    // With 1 of 3 ads watched the cell reads "1/3"; at 3 of 3, or with a negative count, it stays
    // blank.
    const bool isUnderWay = info.countWatchAds >= 0 && info.countWatchAds < info.maxTimeWatchAds;
    layers.Show(StateOf(info));
    costText.SetText(std::to_string(info.cost));
    videoText.SetText(isUnderWay ? fmt::format("{}/{}", info.countWatchAds, info.maxTimeWatchAds) : "");
    highlightLayer.SetActive(isHighlighted);
}

void ShopSkinDialog::SetSelectedSkin(CharacterSkin skin) {
    _selectedSkin = skin;
    _view.displayed.Show(skin);
    // The bonus is a fraction, so 0.15 is shown as 15%, and seven significant digits hide the
    // float's rounding noise.
    const float bonus = _characterSkinManager->GetInfo(skin).rewardCoinPercent;
    _view.skinInfoText.SetText(bonus > 0 ? fmt::format("+ {0:.7g}% coin reward win / level", bonus * 100) : "");
    LoadSkins();
}

void ShopSkinDialog::OnPressCallback(CharacterSkin skin) {
    if (_characterSkinManager->GetInfo(skin).isOwned) {
        _characterSkinManager->SetCurrentSkin(skin);
    }
    SetSelectedSkin(skin);
}

void ShopSkinDialog::OnPressBuyCallback(CharacterSkin skin) {
    _kit.Press("buy_skin");
    // Ownership is checked before payment, so pressing again on an owned skin takes no gold.
    if (const SkinInfo info = _characterSkinManager->GetInfo(skin); !info.isOwned && _kit.PayOrRefuse(info.cost)) {
        _kit.LogEvent("conv_shop_skin_bought_" + EnumName(skin));
        _characterSkinManager->SetOwned(skin, true);
    }
    // Runs after a refused payment too. A bought skin is selected here but not put on; that takes
    // an equip press.
    SetSelectedSkin(skin);
}

void ShopSkinDialog::OnPressEquipCallback(CharacterSkin skin) {
    _kit.Press("equip");
    _kit.LogEvent("conv_shop_skin_equip_" + EnumName(skin));
    OnPressCallback(skin);
}

Task<> ShopSkinDialog::OnPressWatchAdCallback(CharacterSkin skin) {
    _kit.Press("ad");
    _kit.LogEvent("conv_shop_skin_watch_ad_" + EnumName(skin));
    SetSelectedSkin(skin);
    if (!_characterSkinManager->GetInfo(skin).isOwned && co_await _kit.PlayRewardedAd()) {
        _characterSkinManager->WatchAdsSuccess(skin);
        // Only the cells are redrawn, because the player may have selected another skin while the
        // ad ran.
        LoadSkins();
    }
}

void ShopSkinDialog::OnShopButtonPressed() {
    if (Accept("shop")) {
        _kit.Create<ShopDialog>().Show().Detach();
    }
}

void ShopSkinDialog::OnSetUp() {
    _view.goldBar.GoldBarPressed.Connect(*this, [this] { OnShopButtonPressed(); });
    SetSelectedSkin(_characterSkinManager->CurrentSkin());
}

void ShopSkinDialog::LoadSkins() const {
    for (const SkinCharacterItem& item : _view.items) {
        item.Show(_characterSkinManager->GetInfo(item.skin), item.skin == _selectedSkin);
    }
}

Task<> UnlockNewOutfit::OnWatchAdsButtonPressed() {
    if (Accept("ads") && co_await _kit.PlayRewardedAd()) {
        _characterSkinManager->WatchAdsSuccess(Constant::FREE_SKIN);
        _characterSkinManager->SetCurrentSkin(Constant::FREE_SKIN);
        _kit.Play(Audio::ClaimReward);
        co_await Hide(UnlockNewOutfitResult::WatchAdsSuccess);
    }
}

void UnlockNewOutfit::OnSetUp() {
    _kit.Play(Audio::LevelUp);
    Pulse(_claimLayer, 0.9f, 1, 1);
}

} // namespace App
