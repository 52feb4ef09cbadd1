/*
 * Wires a dialog's modules to its buttons, transition and services when the component is created.
 * Each module is dispatched by its type to a SetUp overload, and the buttons all go through one
 * click handler that ignores clicks while the dialog is inactive. Showing, hiding and reported
 * clicks are passed on to the dialog manager's observers with the dialog and its name.
 */
#include "runtime/dialogs/DialogHelper.h"

#include "host/scene/Resources.h"

namespace Vantrel {
namespace {

// Indexed by the numeric value of DialogResult, so the order must follow that enumeration. The
// nine names cover 0 to 8; a larger value makes at() throw.
constexpr std::array ResultNames{"close", "play", "continue", "next", "restart", "back", "ads", "buy", "time_out"};

} // namespace

void DialogHelper::OnCreate() {
    _dialog = &GetNode().Get<ResultDialog<DialogResult>>();
    // Wraps a manager event as a callback without parameters, filling in the dialog and its name
    // at the time of the call.
    const auto relay = [this](auto callback) {
        return [this, callback] { _dialogManager->DispatchEvent(callback, *_dialog, _dialogName); };
    };
    _dialog
        ->AddObserver({.OnWillShow = relay(&DialogManagerObserver::OnDialogWillShow),
                       .OnDidHide = relay(&DialogManagerObserver::OnDialogDidHide)})
        .Detach();
    for (const Module& module : _modules) {
        std::visit([this](const auto& kind) { SetUp(kind); }, module);
    }
}

void DialogHelper::SetUp(const DialogModule& module) {
    if (module.animation == DialogAnimation::Zoom) {
        AddZoomTransition(*_dialog, module.layer, module.duration, 0.01f);
    }
}

void DialogHelper::SetUp(const ButtonModule& module) {
    OnActiveClick(module.button, module.animation, [this, result = module.result] {
        // Reported before hiding starts, so observers learn which button was clicked ahead of the
        // hide events.
        ReportClick(ResultNames.at(static_cast<std::size_t>(result)));
        _dialog->Hide(result).Detach();
    });
}

// Unlike the result and toggle buttons, this one sends no click event of its own.
void DialogHelper::SetUp(const CallbackButtonModule& module) {
    OnActiveClick(module.button, module.animation, module.callback);
}

template <class Service>
void DialogHelper::SetUpToggle(const ToggleModule& module, const char* name, Service& service,
                               bool (Service::*get)() const, void (Service::*set)(bool)) {
    // Reads the state from the service on each call, so the two layers show what the setter really
    // stored. The module is captured by copy, but its button and layers are still the originals.
    const auto refresh = [module, &service, get] {
        if (module.enabledLayer) {
            module.enabledLayer->SetActive((service.*get)());
        }
        if (module.disabledLayer) {
            module.disabledLayer->SetActive(!(service.*get)());
        }
    };
    refresh();
    OnActiveClick(module.button, module.animation, [=, this, &service] {
        ReportClick(name);
        (service.*set)(!(service.*get)());
        refresh();
    });
}

void DialogHelper::SetUp(const SoundModule& module) {
    SetUpToggle(module, "sound", *_audioManager, &IAudioManager::IsSoundEnabled, &IAudioManager::SetSoundEnabled);
}

void DialogHelper::SetUp(const MusicModule& module) {
    SetUpToggle(module, "music", *_audioManager, &IAudioManager::IsMusicEnabled, &IAudioManager::SetMusicEnabled);
}

void DialogHelper::SetUp(const VibrationModule& module) {
    SetUpToggle(module, "vibration", *_platformManager, &IPlatformManager::IsVibrationEnabled,
                &IPlatformManager::SetVibrationEnabled);
}

void DialogHelper::OnActiveClick(Host::Button& button, ButtonAnimation animation, std::function<void()> action) {
    const std::string_view path = AnimationPaths.at(static_cast<std::size_t>(animation));
    button.SetAnimation(*Shared<Host::Resources>().Load<Host::ButtonAnimation>(path));
    button.Clicked.Connect(*this, [this, action = std::move(action)] {
        // Tested at the time of the click, so clicks during either transition are dropped. An
        // empty action is skipped, since calling an empty std::function throws.
        if (_dialog->IsActive() && action) {
            action();
        }
    });
}

void DialogHelper::ReportClick(const std::string& buttonName) {
    _dialogManager->DispatchEvent(&DialogManagerObserver::OnButtonClicked, *_dialog, _dialogName, buttonName);
}

} // namespace Vantrel
