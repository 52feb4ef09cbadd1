#pragma once

#include "game/ui/dialogs/GameDialog.h"

namespace App {

enum class ShopGunDialogResult { Close };

/// Takes the gold for a gun's bullets, and leaves it to its opener to hand them out.
class ShopGunDialog final : public GameDialog<ShopGunDialogResult> {
public:
    static constexpr auto Name = "ShopGunDialog";

    ShopGunDialog(Node& layer, Node& btnWatchAdsLayer)
        : GameDialog(layer, "shop_gun_dialog"), _btnWatchAdsLayer(btnWatchAdsLayer) {}

    /// Raises for a gun that is not for sale. Takes nothing while nobody listens to `OnBuySuccess`.
    void BuyGun(BoosterType gun);

    void OnGunPressed(BoosterType gun);
    Task<> OnAdsButtonPressed();
    void OnCloseButtonPressed() { CloseOn("close", ShopGunDialogResult::Close); }

    /// With the gun and the number of bullets.
    Host::Signal<BoosterType, int> OnBuySuccess;

private:
    void OnSetUp() override { Pulse(_btnWatchAdsLayer, 0.9f, 1, 1); }

    Node& _btnWatchAdsLayer;
};

} // namespace App
