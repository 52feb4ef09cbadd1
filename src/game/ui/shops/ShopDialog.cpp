/*
 * Switches between the shop's pages and keeps the heart and shield counts current. Tabs, captions
 * and pages share one index, which is also the value of TabType. The set-up connects the buttons
 * and an observer on the booster stock, then shows the selected tab.
 */
#include "game/ui/shops/ShopDialog.h"

namespace App {
namespace {

constexpr std::array TabCaptions{"GOLD PACK", "BEST OFFER"};

} // namespace

void ItemShopTab::SetSelected(bool isSelected) const {
    highlightBackground.SetEnabled(isSelected);
    text.SetTextColor(isSelected ? Color{} : Color{0, 1, 1});
}

void ShopDialog::SetSelectedTab(TabType tab) {
    _selectedTab = tab;
    // Every page is visited, so exactly the chosen one is left active. The tabs are indexed
    // without a check and must be at least as many as the pages.
    for (std::size_t index = 0; index < _view.pages.size(); ++index) {
        const bool isSelected = static_cast<TabType>(index) == tab;
        _view.tabItems[index].SetSelected(isSelected);
        _view.pages[index]->SetActive(isSelected);
    }
}

void ShopDialog::OnBtnMenuClicked() {
    _kit.Play(Audio::Button);
    // Closes with a result and loads no scene here; acting on GoToMenu is up to whoever awaits the
    // dialog.
    Hide(ShopDialogResult::GoToMenu).Detach();
}

void ShopDialog::OnSetUp() {
    _view.goldBar.GoldBarPressed.Connect(*this, [this] { SetSelectedTab(TabType::Gold); });
    _handle.AddObserver(*_shopBoosterManager, {.OnNumBoosterChanged = [this](BoosterType) { UpdateCounts(); }});
    // The observer reports only changes, so the first counts have to be filled in here.
    UpdateCounts();
    for (std::size_t index = 0; index < _view.tabItems.size(); ++index) {
        _view.tabItems[index].text.SetText(TabCaptions[index]);
        _view.tabItems[index].button.Clicked.Connect(*this, [this, index] {
            _kit.Play(Audio::Button);
            SetSelectedTab(static_cast<TabType>(index));
        });
    }
    // Run even though the tab is not changing, because the pages and highlights have yet to be
    // matched to it.
    SetSelectedTab(_selectedTab);
}

void ShopDialog::UpdateCounts() const {
    _view.heartText.SetText(std::to_string(_shopBoosterManager->CountBooster(BoosterType::Heart)));
    _view.shieldText.SetText(std::to_string(_shopBoosterManager->CountBooster(BoosterType::Shield)));
}

} // namespace App
