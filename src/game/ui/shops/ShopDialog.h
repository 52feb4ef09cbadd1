/*
 * Declares the shop dialog, which keeps one selected tab and shows it through widgets that the
 * view passes in. Tabs and pages are parallel arrays, both indexed by the tab type, so the two
 * must stay in the same order.
 */
#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/dialogs/GoldBar.h"

namespace App {

enum class ShopDialogResult { GoToMenu };

struct ItemShopTab {
    void SetSelected(bool isSelected) const;

    Button& button;
    Image& highlightBackground;
    Label& text;
};

/// The gold and booster shop. It opens on its gold page.
class ShopDialog final : public GameDialog<ShopDialogResult> {
public:
    enum class TabType { Gold, BestOffer };

    static constexpr auto Name = "ShopDialog";

    struct View {
        /// Both by `TabType`.
        std::array<ItemShopTab, 2> tabItems;
        // Gold is 0 and BestOffer is 1, so another tab type needs a larger size here and in
        // `tabItems`.
        std::array<Node*, 2> pages;
        GoldBar& goldBar;
        Label& heartText;
        Label& shieldText;
    };

    ShopDialog(Node& layer, const View& view) : GameDialog(layer, "shop_dialog"), _view(view) {}

    TabType SelectedTab() const { return _selectedTab; }
    void SetSelectedTab(TabType tab);

    void OnBtnMenuClicked();

private:
    void OnSetUp() override;
    void UpdateCounts() const;

    View _view;
    Inject<IShopBoosterManager> _shopBoosterManager;
    Vantrel::ObserverHandle _handle;
    TabType _selectedTab = TabType::Gold;
};

} // namespace App
