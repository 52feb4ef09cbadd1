#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/Widgets.h"
#include "game/world/rules/ICharacterManager.h"

#include <deque>

namespace App {

/// A gun's picture on a button that is greyed while it is of no use.
struct GunFace {
    void SetEnabled(bool isEnabled) const;

    BoosterIcon icon;
    Node& enabledLayer;
    Node& disabledLayer;
    /// Of the gun in the picture while it is of use; half that while it is not.
    float opacity = 1;
};

/// The button that switches guns. It also takes up a better gun as soon as there is one, and falls back to
/// another when the gun in hand runs out.
class SelectGunV2Button final : public Component {
public:
    SelectGunV2Button(const GunFace& face, IBoosterManager& boosterManager)
        : _face(face), _boosterManager(boosterManager) {}

    BoosterType CurrentGun() const { return _currentGun; }
    BoosterType NextGun() const { return _availableGuns.empty() ? BoosterType::Default : _availableGuns.back(); }

    void OnPressed();
    void OnBoosterApplied(BoosterType gun);
    /// The value is the gun's count in the level and among what has been bought, together.
    void OnStackedBoosterChanged(BoosterType gun, int value);

    Host::Signal<> Pressed;

private:
    void OnCreate() override { ValidateNextGun(); }
    void ValidateNextGun() const;

    GunFace _face;
    IBoosterManager& _boosterManager;
    ScreenKit _kit{*this};
    Inject<IShopBoosterManager> _shopBoosterManager;
    /// The other guns in stock; the last is offered.
    std::deque<BoosterType> _availableGuns;
    BoosterType _currentGun = BoosterType::Default;
};

struct SelectGunButton {
    Button& button;
    GunFace face;
    BulletCounter counter;
    Node& highlightLayer;
    int numBullet = 0;
};

/// A bar with one button for each gun, and a hand that can point at one of them once.
class SelectGunController final : public Component {
public:
    /// The buttons are in the order of `AllGuns`, beside the hand.
    SelectGunController(std::vector<SelectGunButton> buttons, Node& handLayer, IBoosterManager& boosterManager)
        : _buttons(std::move(buttons)), _handLayer(&handLayer), _boosterManager(boosterManager) {}

    void HighlightButton(BoosterType gun) const;
    void UpdateNumBullets();
    /// For five seconds.
    void ShowHand(BoosterType gun);
    void RemoveHand();

private:
    void OnCreate() override;
    void OnPressed(BoosterType gun);

    std::vector<SelectGunButton> _buttons;
    Handle<Node> _handLayer;
    IBoosterManager& _boosterManager;
    ScreenKit _kit{*this};
};

} // namespace App
