/*
 * Declares the main menu's scene, with its button handlers and the widgets that it animates.
 */
#pragma once

#include "game/ui/scenes/HubScene.h"

namespace App {

class MenuScene final : public HubScene {
public:
    // Holds references, so copying a View binds to the same widgets, which have to outlive the
    // scene.
    struct View {
        Node& btnPlayLayer;
        Node& btnWatchAdsLayer;
        Node& skinWarningLayer;
        Label& rewardText;
    };

    explicit MenuScene(const View& view) : _view(view) {}

    void OnPlayButtonPressed();
    void OnSettingsButtonPressed();
    /// Pays for every ad, with no countdown.
    Task<> OnBonusButtonPressed();
    void OnShopButtonPressed();
    void OnRateButtonPressed();

private:
    void OnCreate() override;

    View _view;
    Inject<ICharacterSkinManager> _characterSkinManager;
};

} // namespace App
