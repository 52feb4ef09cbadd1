#pragma once

#include "game/ui/dialogs/Widgets.h"

namespace App {

/// A button that offers a booster, or a gun's bullets, for an ad.
struct RewardAdItem {
    void Show(BoosterType booster, int amount) const {
        icon.Show(booster);
        amountText.SetText("x" + std::to_string(amount));
    }

    Button& button;
    BoosterIcon icon;
    Label& amountText;
};

} // namespace App
