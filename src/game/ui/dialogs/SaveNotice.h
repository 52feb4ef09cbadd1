#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// Tells the player once in a run, across the top of the screen, that the data folder refuses the progress.
/// Play goes on under it, and the save is tried again all the while.
class SaveNotice final : public Component {
public:
    static constexpr float ShownSeconds = 8;

    SaveNotice(Node& banner, Label& text) : _banner(banner), _text(text) {}

private:
    void OnCreate() override { _banner.SetActive(false); }
    void OnFrame(float delta) override;
    Task<> Show();

    Node& _banner;
    Label& _text;
    bool _hasShown = false;
};

} // namespace App
