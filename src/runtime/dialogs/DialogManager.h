/*
 * Declares the service that makes dialogs by class and the configuration that sets it up. A caller
 * uses the typed `CreateDialog`, which passes the class on as a `std::type_index` and hands the
 * result back as that class. Observers are told of clicks, showing and hiding through one struct
 * of callbacks.
 */
#pragma once

#include "runtime/dialogs/CanvasManager.h"
#include "runtime/dialogs/Dialog.h"
#include "runtime/pool/ComponentFactory.h"

#include <map>

namespace Vantrel {

struct DialogManagerObserver {
    std::function<void(Dialog& dialog, const std::string& dialogName, const std::string& buttonName)> OnButtonClicked;
    std::function<void(Dialog& dialog, const std::string& dialogName)> OnDialogWillShow;
    std::function<void(Dialog& dialog, const std::string& dialogName)> OnDialogDidHide;
};

/// Creates dialogs by class under the current canvas.
class IDialogManager : public ServiceAttribute<"Vantrel.IDialogManager">,
                       public IObserverManager<DialogManagerObserver> {
public:
    /// Raises for a class that has no template of its own.
    virtual Dialog& CreateDialog(std::type_index type) = 0;
};

// `typeid(T)` is taken from the type argument, so the key and the class of the cast cannot drift
// apart. The caller gets a reference and owns nothing.
template <std::derived_from<Dialog> T>
T& CreateDialog(IDialogManager& manager) {
    return CheckedCast<T>(manager.CreateDialog(typeid(T)));
}

class DialogManager final : public ObserverManager<DialogManagerObserver, IDialogManager> {
public:
    /// Raises for two templates of one class.
    DialogManager(std::shared_ptr<ICanvasManager> canvasManager, const std::vector<Prefab>& dialogs);

    Dialog& CreateDialog(std::type_index type) override;

private:
    std::shared_ptr<ICanvasManager> _canvasManager;
    // Keyed by `std::type_index` because a `std::type_info` can neither be copied nor ordered with
    // `<`.
    std::map<std::type_index, Prefab> _dialogs;
};

using ScriptableDialogManagerConfig = ScriptableServiceConfig<IDialogManager>;

struct ScriptableDialogManagerConfigImpl final : ScriptableDialogManagerConfig {
    std::vector<std::type_index> DependentServices() const override { return {typeid(ICanvasManager)}; }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    std::vector<Prefab> dialogs;
};

} // namespace Vantrel
