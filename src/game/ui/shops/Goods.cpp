/*
 * Decides whether goods would add anything and puts them into the player's stock. Guns gain
 * bullets as well as the gun itself, while other boosters are simply counted up.
 */
#include "game/ui/shops/Goods.h"

#include "runtime/core/EnumNames.h"
#include "runtime/core/Saturate.h"

namespace App {

bool Goods::IsUseful() const {
    return !IsGun(type) || !Inject<IShopBoosterManager>()->GetBulletsByGun(type).IsUnlimited();
}

void Goods::Deliver(const ScreenKit& kit) const {
    // Without this, an unlimited gun would have its bullets replaced by a finite count.
    if (!IsUseful()) {
        return;
    }
    const Inject<IShopBoosterManager> shop;
    if (IsGun(type)) {
        // Sets the new total: 20 bullets and 30 more make 50. A sum too large for the type stays
        // at its maximum.
        shop->SetBulletsByGun(type, Vantrel::SaturatingAdd(shop->GetBulletsByGun(type).count, amount));
        shop->BuyBooster(type, 1);
        kit.LogEvent("conv_bought_gun_" + Vantrel::EnumName(type));
    } else {
        kit.LogEvent("conv_bought_booster_" + Vantrel::EnumName(type));
        shop->BuyBooster(type, amount);
    }
    kit.Play(Audio::ClaimReward);
}

} // namespace App
