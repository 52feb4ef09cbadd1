/*
 * Fills the booster shop's cards from fixed price tables and sells what is pressed; it also shows
 * the boosters on offer for an ad. Choosing a type rewrites every card, and each card's button
 * keeps its own copy of the goods for Sell.
 */
#include "game/ui/shops/BoosterDialogs.h"

#include "game/ui/shops/ShopDialog.h"
#include "runtime/core/EnumNames.h"

#include <fmt/core.h>

namespace App {
namespace {

using enum BoosterType;

struct Tier {
    Goods goods;
    int discountPercent;
};
using Tiers = std::array<Tier, 3>;

// Two hearts for 400 make 200 each, so four would cost 800, and 680 is 15 percent less. The
// percentage is only displayed; Sell charges the cost as written.
constexpr Tiers HeartTiers{{{{Heart, 2, 400}, 0}, {{Heart, 4, 680}, 15}, {{Heart, 6, 960}, 20}}};
constexpr Tiers ShieldTiers{{{{Shield, 3, 400}, 0}, {{Shield, 6, 680}, 15}, {{Shield, 9, 960}, 20}}};
constexpr Tiers BulletTiers{{{{Default, 15, 300}, 0}, {{Default, 30, 500}, 10}, {{Default, 60, 800}, 20}}};

} // namespace

void BoosterBuyDialog::SetBoosterType(BoosterType type) {
    const Tiers& tiers = type == Shield ? ShieldTiers : type == Default ? BulletTiers : HeartTiers;
    for (std::size_t index = 0; const auto& [goods, discount] : tiers) {
        // The cards follow the order of the tiers. With fewer than three cards, at() throws.
        const BoosterBuyItem& card = _boosterBuyItems.at(index++);
        card.icon.Show(goods.type);
        card.amountText.SetText(fmt::format("{0}X", goods.amount));
        card.discountLayer.SetActive(discount > 0);
        card.discountText.SetText(fmt::format("-{0}%", discount));
        card.costText.SetText(std::to_string(goods.cost));
        // The set-up has already connected the heart tiers, and the type can be set again. Without
        // clearing, one press would sell the old goods along with the new.
        card.button.Clicked.Clear();
        card.button.Clicked.Connect(*this, [this, goods] { Sell(goods); });
    }
}

void BoosterBuyDialog::Sell(const Goods& goods) {
    _kit.Press("buy_booster_gun_" + Vantrel::EnumName(goods.type));
    // Checked before paying, so that no gold is taken for goods that Deliver would refuse.
    if (!goods.IsUseful()) {
        return;
    }
    if (_kit.TryPay(goods.cost)) {
        goods.Deliver(_kit);
    } else {
        // Too little gold leads to the shop instead of a delivery.
        _kit.Create<ShopDialog>().Show().Detach();
    }
}

void BeginBoosterDialog::SetReward(const BoosterCounts& reward) {
    for (const auto& [type, layer, amountText] : _typeAndLayers) {
        layer.SetActive(reward.Contains(type));
        amountText.SetText(fmt::format("x{0}", reward.ValueOr(type)));
    }
}

Task<> BeginBoosterDialog::OnAdsButtonPressed() {
    // The dialog is hidden with success only after the ad has paid off, since its opener hands out
    // boosters on that result.
    if (Accept("ads") && co_await _kit.PlayRewardedAd()) {
        co_await Hide(BeginBoosterDialogResult::WatchAdsSuccess);
    }
}

} // namespace App
