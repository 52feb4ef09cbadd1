#include "game/ui/shops/ShopGunDialog.h"

#include "game/common/Constant.h"
#include "game/ui/shops/GunOffers.h"

namespace App {

void ShopGunDialog::BuyGun(BoosterType gun) {
    const auto* offer = std::ranges::find(GunOffers, gun, [](const GunOffer& row) { return row.goods.type; });
    if (offer == GunOffers.end()) {
        throw Host::ArgumentOutOfRangeError("gun");
    }
    // The dialog hands the bullets on and keeps none, so with nobody to take them it sells nothing.
    if (OnBuySuccess.IsHeard() && offer->goods.IsUseful() && _kit.PayOrRefuse(offer->goods.cost)) {
        OnBuySuccess.Emit(gun, offer->goods.amount);
    }
}

void ShopGunDialog::OnGunPressed(BoosterType gun) {
    _kit.Press("buy_gun_" + std::to_string(GunIndex(gun)));
    BuyGun(gun);
}

Task<> ShopGunDialog::OnAdsButtonPressed() {
    if (Accept("ads") && co_await _kit.PlayRewardedAd()) {
        _kit.AddGold(Constant::REWARD_WATCH_ADS);
    }
}

} // namespace App
