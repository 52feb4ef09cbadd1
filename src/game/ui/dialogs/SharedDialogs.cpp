/*
 * Button handlers for the settings, network and rating dialogs. A handler asks Accept first and
 * acts only if it returns true: it flips an audio switch, opens a link, lights stars or hides the
 * dialog with a result.
 */
#include "game/ui/dialogs/SharedDialogs.h"

namespace App {

void SettingsDialog::OnMusicButtonPressed() {
    if (Accept("music")) {
        _toggles.FlipMusic(_kit.Sound());
    }
}

void SettingsDialog::OnSoundButtonPressed() {
    if (Accept("sound")) {
        _toggles.FlipSound(_kit.Sound());
    }
}

void SettingsDialog::OpenOn(const std::string& clickName, const std::string& link, Caller caller) {
    if (Accept(clickName, caller)) {
        OpenLink(link);
    }
}

void NoInternetDialog::OnRetryButtonPressed() {
    // Accept runs before the network test, so a press while offline still passes through it and
    // the dialog just stays open.
    if (Accept("retry") && IsOnline()) {
        Hide(NoInternetResult::Return).Detach();
    }
}

void RateDialog::SetStars(int stars) {
    _stars = stars;
    ShowFirst(_starImages, stars);
}

void RateDialog::OnStarButtonPressed(int stars) {
    if (Accept({})) {
        SetStars(stars);
    }
}

void RateDialog::OnRateButtonPressed() {
    if (Accept("rate") && _stars != 0) {
        Hide(RateDialogResult::Rate).Detach();
    }
}

} // namespace App
