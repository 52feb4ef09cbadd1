#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// Boosters, or a gun's bullets, and their price in gold.
struct Goods {
    /// False for bullets of a gun that has no limit: those would cost gold and add nothing.
    bool IsUseful() const;
    /// Adds them to what has been bought, and reports it.
    void Deliver(const ScreenKit& kit) const;

    BoosterType type;
    int amount;
    int cost = 0;
};

} // namespace App
