/*
 * Lists the extra guns with their bullets, prices and the damage shown to the player.
 */
#pragma once

#include "game/ui/shops/Goods.h"

namespace App {

struct GunOffer {
    Goods goods;
    const char* name;
    /// Percent.
    int damage;
};

// The order is that of the shop's cards, which are paired with it by index; Gun3 comes before
// Gun2.
constexpr std::array GunOffers{
    GunOffer{{BoosterType::Gun1, 30, 100}, "Fire Gun", 100},
    GunOffer{{BoosterType::Gun3, 30, 300}, "Rifle Gun", 300},
    GunOffer{{BoosterType::Gun2, 30, 200}, "AK47 Gun", 200},
    GunOffer{{BoosterType::Gun4, 30, 550}, "Laser Gun", 400},
};

} // namespace App
