/*
 * Five dialogs over GameDialog that turn button presses into results. A press that ends a dialog
 * goes through CloseOn, while one that may leave it open goes through Accept. ScreenKit's Create
 * builds the prefab path from a dialog's Name, so "InfoDialog" becomes Prefabs/UI/InfoDialog and
 * the constant has to match the prefab. Ask then shows a dialog that has a result type, waits
 * until it has gone and returns that result.
 */
#pragma once

#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/dialogs/Widgets.h"
#include "host/ui/TextField.h"

// The small dialogs that any screen may open.
namespace App {

enum class InfoDialogResult { Ok, Cancel };

/// The message box.
class InfoDialog final : public GameDialog<InfoDialogResult> {
public:
    static constexpr auto Name = "InfoDialog";

    // Holds references, so copying it into the dialog still reaches the same labels and layer,
    // which must outlive the dialog.
    struct View {
        Label& contentText;
        Label& okText;
        Label& cancelText;
        Node& cancelLayer;
    };

    InfoDialog(Node& layer, const View& view) : GameDialog(layer, "info_dialog"), _view(view) {}

    const std::string& Content() const { return _view.contentText.Text(); }
    void SetContent(std::string text) { _view.contentText.SetText(std::move(text)); }
    void SetOkText(std::string text) { _view.okText.SetText(std::move(text)); }
    void SetCancelText(std::string text) { _view.cancelText.SetText(std::move(text)); }
    void SetHasCancel(bool hasCancel) { _view.cancelLayer.SetActive(hasCancel); }

    void OnOkButtonPressed() { CloseOn("ok", InfoDialogResult::Ok); }
    // There is no separate result for closing: callers see it as Cancel.
    void OnCloseButtonPressed() { CloseOn("close", InfoDialogResult::Cancel); }

private:
    View _view;
};

class FeedbackDialog final : public GameDialog<> {
public:
    static constexpr auto Name = "FeedbackDialog";

    FeedbackDialog(Node& layer, Host::TextField& inputField)
        : GameDialog(layer, "feedback_dialog"), _inputField(inputField) {}

    const std::string& Text() const { return _inputField.Text(); }

    void OnSendButtonPressed() { CloseOn({}); }
    void OnCloseButtonPressed() { CloseOn("close"); }

private:
    Host::TextField& _inputField;
};

enum class SettingsDialogResult { Close };

class SettingsDialog final : public GameDialog<SettingsDialogResult> {
public:
    static constexpr auto Name = "SettingsDialog";

    SettingsDialog(Node& layer, const AudioToggles& toggles)
        : GameDialog(layer, "settings_dialog"), _toggles(toggles) {}

    void OnCloseButtonPressed() { CloseOn("close", SettingsDialogResult::Close); }
    void OnMusicButtonPressed();
    void OnSoundButtonPressed();
    void OnNotificationButtonPressed() { Accept("notification"); }
    void OnLanguageButtonPressed() { Accept("language"); }
    void OnPolicyButtonPressed() { OpenOn("policy", "policy"); }
    void OnFacebookButtonPressed() { OpenOn("facebook", "community"); }
    void OnTwitterButtonPressed() { OpenOn("twitter", "news"); }
    void OnTikTokButtonPressed() { OpenOn("tiktok", "policy"); }

private:
    // Takes the switches from the audio manager rather than from a copy kept here, so they start
    // out matching its real state.
    void OnSetUp() override { _toggles.Show(_kit.Sound()); }
    // The default argument is evaluated where OpenOn is called, so the location passed on to
    // Accept is that of the button's handler and not of this helper.
    void OpenOn(const std::string& clickName, const std::string& link, Caller caller = Caller::current());

    AudioToggles _toggles;
};

enum class NoInternetResult { Return };

/// Stays open until a network can be reached.
class NoInternetDialog final : public GameDialog<NoInternetResult> {
public:
    static constexpr auto Name = "NoInternetDialog";

    explicit NoInternetDialog(Node& layer) : GameDialog(layer, "no_internet_dialog") {}

    void OnRetryButtonPressed();
};

enum class RateDialogResult { Rate, Close };

class RateDialog final : public GameDialog<RateDialogResult> {
public:
    static constexpr auto Name = "RateDialog";
    static constexpr int MostStars = 5;

    /// The lit stars, first to last.
    RateDialog(Node& layer, std::vector<Node*> starImages)
        : GameDialog(layer, "rate_dialog"), _starImages(std::move(starImages)) {}

    int Stars() const { return _stars; }
    void SetStars(int stars);

    void OnStarButtonPressed(int stars);
    /// Does nothing until a star has been chosen.
    void OnRateButtonPressed();
    void OnCloseButtonPressed() { CloseOn("close", RateDialogResult::Close); }

private:
    // Puts out any stars lit in the prefab, so the pictures agree with a count of zero and the
    // rate button waits for a choice.
    void OnSetUp() override { SetStars(0); }

    // In order, because ShowFirst lights a prefix: 3 stars show the first three and hide the
    // others.
    std::vector<Node*> _starImages;
    int _stars = 0;
};

} // namespace App
