#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// The time until the next free coins; empty while they can be had.
class CountdownText final : public Component {
public:
    explicit CountdownText(Label& remainingText) : _remainingText(remainingText) {}

private:
    void OnCreate() override;
    void UpdateTimeRemaining();

    Label& _remainingText;
    Inject<ICountdownCoinManager> _countdownManager;
};

/// A card of the gold page.
struct ShopItem {
    Button& button;
    Label& amountText;
};

/// The shop's gold page: six packs, and free gold for an ad.
class GoldShopLayer final : public Component {
public:
    static constexpr int PackCount = 6;

    struct View {
        std::vector<ShopItem> packs;
        /// The free card, which shows no amount.
        Button& watchAdsButton;
        /// Lies over the free card while it cannot be had, and lets presses through.
        Node& disableWatchAdsLayer;
    };

    explicit GoldShopLayer(View view) : _view(std::move(view)) {}

private:
    void OnCreate() override;
    void CheckCountdownItemAvailable();
    void GrantPack(const std::string& id);
    Task<> WatchAdForGold();

    View _view;
    ScreenKit _kit{*this};
    Inject<ICountdownCoinManager> _countdownManager;
};

} // namespace App
