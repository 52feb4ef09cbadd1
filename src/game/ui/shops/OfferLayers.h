#pragma once

#include "game/ui/dialogs/Widgets.h"
#include "game/ui/shops/GunOffers.h"

// The pages that sell goods for gold.
namespace App {

struct BestOfferItem {
    Button& button;
    BoosterIcon icon;
    Label& descriptionText;
    Label& amountText;
    Label& costText;
};

/// Hearts and shields; it needs two cards.
class BestOfferShopLayer final : public Component {
public:
    explicit BestOfferShopLayer(std::vector<BestOfferItem> offerItems) : _offerItems(std::move(offerItems)) {}

private:
    void OnCreate() override;

    std::vector<BestOfferItem> _offerItems;
    ScreenKit _kit{*this};
};

/// One gun's card.
struct GunInfoDialog {
    void Show(const GunOffer& offer) const;

    Button& button;
    BoosterIcon icon;
    Label& nameText;
    Label& damageText;
    Label& numBulletText;
    Label& costText;
};

/// Bullets for the four extra guns; it needs four cards.
class GunShopLayer final : public Component {
public:
    explicit GunShopLayer(std::vector<GunInfoDialog> gunItems) : _gunItems(std::move(gunItems)) {}

private:
    void OnCreate() override;

    std::vector<GunInfoDialog> _gunItems;
    ScreenKit _kit{*this};
};

} // namespace App
