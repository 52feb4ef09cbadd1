#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// Tells the player once in a run, across the top of the screen, that damage was found in the save and set
/// aside, and once that the data folder refuses the progress or that another copy of the game has saved there.
/// Play goes on under it, and a refused save is tried again all the while.
class SaveNotice final : public Component {
public:
    static constexpr float ShownSeconds = 8;

    SaveNotice(Node& banner, Label& text) : _banner(banner), _text(text) {}

private:
    void OnCreate() override { _banner.SetActive(false); }
    void OnFrame(float delta) override;
    Task<> Show(std::string text);

    Node& _banner;
    Label& _text;
    bool _isShowing = false;
    bool _hasToldDamage = false;
    bool _hasToldFailing = false;
};

} // namespace App
