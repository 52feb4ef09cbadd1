/*
 * Offers the ways out of a paused level, along with switches for music and sound. A way out closes
 * the dialog with the result its caller awaits, while a switch acts only if Accept lets the press
 * through and leaves the dialog open.
 */
#pragma once

#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/dialogs/Widgets.h"

namespace App {

enum class PauseDialogResult { Continue, Restart, GoToMenu };

class PauseDialog final : public GameDialog<PauseDialogResult> {
public:
    static constexpr auto Name = "PauseDialog";

    PauseDialog(Node& layer, const AudioToggles& toggles) : GameDialog(layer, "pause_dialog"), _toggles(toggles) {}

    // Gives the same result as continuing, so the caller treats both alike.
    void OnCloseButtonPressed() { CloseOn("close", PauseDialogResult::Continue); }
    void OnContinueButtonPressed() { CloseOn("continue", PauseDialogResult::Continue); }
    void OnReplayButtonPressed() { CloseOn("replay", PauseDialogResult::Restart); }
    void OnQuitButtonPressed() { CloseOn("quit", PauseDialogResult::GoToMenu); }

    void OnMusicButtonPressed() {
        if (Accept("music")) {
            _toggles.FlipMusic(_kit.Sound());
        }
    }

    void OnSoundButtonPressed() {
        if (Accept("sound")) {
            _toggles.FlipSound(_kit.Sound());
        }
    }

private:
    void OnSetUp() override { _toggles.Show(_kit.Sound()); }

    AudioToggles _toggles;
};

} // namespace App
