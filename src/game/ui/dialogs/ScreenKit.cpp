/*
 * Gives screens their shared steps: a press with its log and sound, payment, messages, ads, rating
 * and links. Longer flows are coroutines that open a dialog, wait for it and act on the answer.
 */
#include "game/ui/dialogs/ScreenKit.h"

#include "game/ui/dialogs/SharedDialogs.h"
#include "host/device/Device.h"
#include "host/device/Settings.h"
#include "host/scene/Resources.h"
#include "runtime/platform/Platform.h"

namespace App {

void ScreenKit::Press(const std::string& clickName, Caller caller) const {
    Log({}, caller);
    // An empty name leaves the press out of the click tracking, but it is still logged and heard.
    if (!clickName.empty()) {
        TrackClick(clickName);
    }
    Play(Audio::Button);
}

bool ScreenKit::PayOrRefuse(int price) {
    const bool isPaid = TryPay(price);
    if (!isPaid) {
        // Detached, so the caller gets its refusal at once and does not wait for the message to be
        // closed.
        ShowMessage("Not enough coin!").Detach();
    }
    return isPaid;
}

Task<> ScreenKit::ShowMessage(std::string text, Until until) {
    auto& dialog = Create<InfoDialog>();
    dialog.SetContent(std::move(text));
    // With Until::Shown the task ends once the dialog is open; otherwise it lasts until the dialog
    // has closed.
    return until == Until::Shown ? dialog.Show() : Run(dialog);
}

Task<bool> ScreenKit::PlayRewardedAd(Until until) {
    const auto [result, message] = co_await ShowRewardedAd(Ads());
    if (result != Vantrel::AdResult::Completed) {
        // The caller learns of the failure only after this, so `until` also decides how long it
        // waits.
        co_await ShowMessage(message, until);
    }
    co_return result == Vantrel::AdResult::Completed;
}

Task<> ScreenKit::AskForRating() {
    if (const std::optional<int> stars = co_await AskForStars()) {
        co_await FollowRating(*stars);
    }
}

Task<std::optional<int>> ScreenKit::AskForStars() {
    const Handle rating = &Create<RateDialog>();
    if (co_await Ask(*rating) == RateDialogResult::Close) {
        co_return std::nullopt;
    }
    co_return rating->Stars();
}

Task<> ScreenKit::FollowRating(int stars) {
    // Only the top rating leads to the store. Any lower one asks for feedback to send by mail.
    if (stars == RateDialog::MostStars) {
        OpenLink("store");
        co_return;
    }
    const Handle feedback = &Create<FeedbackDialog>();
    co_await Run(*feedback);
    // The text is read after the dialog has closed, when the player has finished writing.
    Vantrel::Platform::SendMail(Shared<Host::Settings>().Text("links/feedbackMail"), "Brasswick", feedback->Text());
}

Task<> ScreenKit::RequireNetwork() {
    return IsOnline() ? Host::CompletedTask() : Run(Create<NoInternetDialog>());
}

Node& ScreenKit::Instantiate(const std::string& path) const {
    // Places the new dialog under the nearest canvas above the owner, not under the owner itself.
    const auto* canvas = _owner.GetNode().FindAbove<Host::Canvas>();
    if (!canvas) {
        throw Host::InvalidOperationError("A dialog can only be opened from under a canvas");
    }
    return Shared<Host::Resources>().Instantiate(path, canvas->GetNode());
}

bool IsOnline() {
    return Shared<Host::Device>().reachability != Host::Reachability::NotReachable;
}

void OpenLink(const std::string& name) {
    Shared<Host::Device>().openUrl(Shared<Host::Settings>().Text("links/" + name));
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<> Run(Vantrel::Dialog& dialog) {
    co_await dialog.Show();
    co_await Wait(dialog);
}

Host::Tween Pulse(Node& layer, float scale, float outSeconds, float backSeconds) {
    return Host::Tween(layer)
        .Then(ScaleTo(layer, {scale, scale}, outSeconds))
        .Then(ScaleTo(layer, {1, 1}, backSeconds))
        .EaseAll(Host::Ease::InSine)
        .Loop();
}

void ShowFirst(const std::vector<Node*>& nodes, int count) {
    for (Node* node : nodes) {
        // With a count of 2 and three nodes, the tests see 2, 1 and 0, so the third is hidden. A
        // count of 0 or less hides them all.
        node->SetActive(count-- > 0);
    }
}

} // namespace App
