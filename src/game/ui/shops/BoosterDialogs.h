#pragma once

#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/dialogs/Widgets.h"
#include "game/ui/shops/Goods.h"

namespace App {

struct BoosterBuyItem {
    Button& button;
    BoosterIcon icon;
    Label& amountText;
    Label& costText;
    Label& discountText;
    Node& discountLayer;
};

/// Sells one kind of booster in three sizes. It closes without a result.
class BoosterBuyDialog final : public GameDialog<> {
public:
    static constexpr auto Name = "BoosterBuyDialog";

    BoosterBuyDialog(Node& layer, std::vector<BoosterBuyItem> items)
        : GameDialog(layer, "booster_buy_dialog"), _boosterBuyItems(std::move(items)) {}

    /// Anything but shields and the basic gun gives hearts.
    void SetBoosterType(BoosterType type);

    void OnCloseButtonPressed() { CloseOn("close"); }

private:
    void OnSetUp() override { SetBoosterType(BoosterType::Heart); }
    void Sell(const Goods& goods);

    std::vector<BoosterBuyItem> _boosterBuyItems;
};

enum class BeginBoosterDialogResult { Return, WatchAdsSuccess };

/// Offers a set of boosters for one ad. Its opener hands them out.
class BeginBoosterDialog final : public GameDialog<BeginBoosterDialogResult> {
public:
    static constexpr auto Name = "BeginBoosterDialog";

    struct TypeAndLayer {
        BoosterType type;
        Node& layer;
        Label& amountText;
    };

    BeginBoosterDialog(Node& layer, std::vector<TypeAndLayer> typeAndLayers)
        : GameDialog(layer, "begin_booster_dialog"), _typeAndLayers(std::move(typeAndLayers)) {}

    void SetReward(const BoosterCounts& reward);

    Task<> OnAdsButtonPressed();
    void OnCloseButtonPressed() { CloseOn("close", BeginBoosterDialogResult::Return); }

private:
    std::vector<TypeAndLayer> _typeAndLayers;
};

} // namespace App
