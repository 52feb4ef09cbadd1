/*
 * Gives its scenes the skin shop button and an ad on returning to the app.
 */
#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/ScreenKit.h"
#include "game/ui/shops/ShopSkinDialog.h"

namespace App {

/// What the menu and the world map share.
class HubScene : public Component {
public:
    void OnSkinButtonPressed() {
        _kit.Press("skin");
        _kit.Create<ShopSkinDialog>().Show().Detach();
    }

protected:
    ScreenKit _kit{*this};
    Inject<ILevelService> _levelService;

private:
    void OnApplicationPause(bool isPaused) override {
        // Nothing on leaving, and nothing for a player whose current level is still 0.
        if (!isPaused && _levelService->CurrentLevel() > 0) {
            ShowAppOpenAd(_kit.Ads()).Detach();
        }
    }
};

} // namespace App
