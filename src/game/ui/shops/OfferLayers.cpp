/*
 * Fills the cards of the two pages that sell for gold, one with boosters and one with guns. Both
 * pair their cards with a constant table by position and connect each button to the same Sell,
 * which differs only in the name it reports.
 */
#include "game/ui/shops/OfferLayers.h"

#include "runtime/core/EnumNames.h"

#include <fmt/core.h>

namespace App {
namespace {

struct Offer {
    Goods goods;
    const char* description;
};

constexpr std::array Offers{
    Offer{{.type = BoosterType::Heart, .amount = 3, .cost = 300}, "Live"},
    Offer{{.type = BoosterType::Shield, .amount = 3, .cost = 400}, "Shield"},
};

// The press is reported even if nothing is sold. Usefulness is tested before payment, so bullets
// for an unlimited gun cost nothing, and delivery follows only a payment that succeeded.
void Sell(ScreenKit& kit, const std::string& clickPrefix, const Goods& goods) {
    kit.Press(clickPrefix + Vantrel::EnumName(goods.type));
    if (goods.IsUseful() && kit.PayOrRefuse(goods.cost)) {
        goods.Deliver(kit);
    }
}

} // namespace

void BestOfferShopLayer::OnCreate() {
    for (std::size_t index = 0; const auto& [goods, description] : Offers) {
        // A card is needed for every offer, since at() throws when one is missing. Cards beyond
        // the offers keep whatever they showed.
        const BestOfferItem& card = _offerItems.at(index++);
        card.icon.Show(goods.type);
        card.descriptionText.SetText(description);
        card.amountText.SetText(fmt::format("X{0}", goods.amount));
        card.costText.SetText(std::to_string(goods.cost));
        card.button.Clicked.Connect(*this, [this, goods] { Sell(_kit, "buy_booster_", goods); });
    }
}

// Only fills in the texts and the icon; the button is connected by the page.
void GunInfoDialog::Show(const GunOffer& offer) const {
    icon.Show(offer.goods.type);
    nameText.SetText(offer.name);
    damageText.SetText(fmt::format("<color=#EB455F>Damage:</color> {0}%", offer.damage));
    numBulletText.SetText(fmt::format("{0} Bullets", offer.goods.amount));
    costText.SetText(std::to_string(offer.goods.cost));
}

void GunShopLayer::OnCreate() {
    for (std::size_t index = 0; const GunOffer& offer : GunOffers) {
        const GunInfoDialog& card = _gunItems.at(index++);
        card.Show(offer);
        // The goods are copied into the handler, so it relies on neither the loop's reference nor
        // its index.
        card.button.Clicked.Connect(*this, [this, goods = offer.goods] { Sell(_kit, "buy_gun_", goods); });
    }
}

} // namespace App
