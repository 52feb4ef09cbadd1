/*
 * Declares a component that is configured with a list of modules, each describing one feature of a
 * dialog. The constructor only stores the name and the list; the work happens in OnCreate, which
 * finds the dialog on the same node and visits the modules in list order. The injected services
 * are then used by the click handlers and event relays for as long as these run.
 */
#pragma once

#include "host/ui/Button.h"
#include "runtime/audio/IAudioManager.h"
#include "runtime/dialogs/InfoDialog.h"
#include "runtime/platform/PlatformManager.h"
#include "runtime/services/Inject.h"

#include <variant>

namespace Vantrel {

enum class DialogAnimation { Zoom };
// The values index AnimationPaths, so a new one needs its path at the same position: ZoomOut is 1
// and selects the second path.
enum class ButtonAnimation { ZoomIn, ZoomOut };

/// Gives the `ResultDialog<DialogResult>` on its node a transition, buttons and toggles, and reports what
/// happens in it to the dialog manager's observers.
class DialogHelper final : public Component {
public:
    /// By `ButtonAnimation`.
    static constexpr std::array<std::string_view, 2> AnimationPaths{"VX/Animations/Button/button_zoom_in",
                                                                    "VX/Animations/Button/button_zoom_out"};

    // The layer is held by reference and passed on to the transition callbacks, so it must outlive
    // them.
    struct DialogModule {
        Node& layer;
        DialogAnimation animation = DialogAnimation::Zoom;
        float duration = 0.25f;
    };

    struct ButtonModule {
        Host::Button& button;
        ButtonAnimation animation = ButtonAnimation::ZoomOut;
        DialogResult result = DialogResult::Close;
    };

    // With an empty callback the button is still animated, but clicking it does nothing more.
    struct CallbackButtonModule {
        Host::Button& button;
        ButtonAnimation animation = ButtonAnimation::ZoomOut;
        std::function<void()> callback;
    };

    struct ToggleModule {
        Host::Button& button;
        ButtonAnimation animation = ButtonAnimation::ZoomOut;
        /// Either may be null.
        Node* enabledLayer = nullptr;
        Node* disabledLayer = nullptr;
    };
    // These add no fields. They are separate types so that the variant can hold each as its own
    // alternative and overload resolution can pick the matching SetUp.
    struct SoundModule : ToggleModule {};
    struct MusicModule : ToggleModule {};
    struct VibrationModule : ToggleModule {};

    using Module =
        std::variant<DialogModule, ButtonModule, CallbackButtonModule, SoundModule, MusicModule, VibrationModule>;

    DialogHelper(std::string dialogName, std::vector<Module> modules)
        : _dialogName(std::move(dialogName)), _modules(std::move(modules)) {}

private:
    void OnCreate() override;
    void SetUp(const DialogModule& module);
    void SetUp(const ButtonModule& module);
    void SetUp(const CallbackButtonModule& module);
    void SetUp(const SoundModule& module);
    void SetUp(const MusicModule& module);
    void SetUp(const VibrationModule& module);
    template <class Service>
    void SetUpToggle(const ToggleModule& module, const char* name, Service& service, bool (Service::*get)() const,
                     void (Service::*set)(bool));
    void OnActiveClick(Host::Button& button, ButtonAnimation animation, std::function<void()> action);
    void ReportClick(const std::string& buttonName);

    std::string _dialogName;
    std::vector<Module> _modules;
    Inject<IAudioManager> _audioManager;
    Inject<IDialogManager> _dialogManager;
    Inject<IPlatformManager> _platformManager;
    // Null until OnCreate, which sets it before any module is set up, because the SetUp methods
    // and their handlers use it unchecked.
    ResultDialog<DialogResult>* _dialog = nullptr;
};

} // namespace Vantrel
