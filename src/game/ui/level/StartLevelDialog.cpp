/*
 * Fills the dialog shown before a level and opens the purchase of boosters from it. The items have
 * no type of their own: their position picks it from Stock, both for the icon and for the plus
 * button. A change in the shop's stock redraws them all.
 */
#include "game/ui/level/StartLevelDialog.h"

#include "game/ui/shops/BoosterDialogs.h"

#include <fmt/core.h>

namespace App {
namespace {

// In the order of the dialog's items. A fourth item would make at() throw.
constexpr std::array Stock{BoosterType::Heart, BoosterType::Shield, BoosterType::Default};

} // namespace

void StartLevelDialog::SetLevel(int level) {
    // Widened before adding, so the largest int does not overflow. Level 0 reads LEVEL 1.
    _levelText.SetText(fmt::format("LEVEL {0}", std::int64_t{level} + 1));
}

void StartLevelDialog::PlayButton() {
    _kit.Press("play");
    Hide(StartLevelDialogResult::Play).Detach();
    PlayPressed.Emit();
}

void StartLevelDialog::OnSetUp() {
    _handle.AddObserver(*_shopBoosterManager, {.OnNumBoosterChanged = [this](BoosterType) { InitItemBooster(); }});
    for (std::size_t index = 0; const BoosterStartItem& item : _boosterStartItems) {
        item.plusButton.Clicked.Connect(*this, [this, type = Stock.at(index++)] { ShowBoosterBuyDialog(type); });
    }
    InitItemBooster();
}

void StartLevelDialog::InitItemBooster() const {
    for (std::size_t index = 0; const BoosterStartItem& item : _boosterStartItems) {
        const BoosterType type = Stock.at(index++);
        item.icon.Show(type);
        item.amountText.SetText(std::to_string(IsGun(type) ? _shopBoosterManager->GetBulletsByGun(type).count
                                                           : _shopBoosterManager->CountBooster(type)));
    }
}

void StartLevelDialog::ShowBoosterBuyDialog(BoosterType type) {
    if (Accept("booster_buy")) {
        auto& dialog = _kit.Create<BoosterBuyDialog>();
        dialog.SetBoosterType(type);
        dialog.Show().Detach();
    }
}

} // namespace App
