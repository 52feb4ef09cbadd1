/*
 * Creates dialogs from prefabs that the constructor indexes by class. Each new dialog is placed
 * under whichever canvas is current at the time of the call, so an empty canvas stack makes
 * creation raise.
 */
#include "runtime/dialogs/DialogManager.h"

#include "host/core/TypeName.h"

namespace Vantrel {

DialogManager::DialogManager(std::shared_ptr<ICanvasManager> canvasManager, const std::vector<Prefab>& dialogs)
    : _canvasManager(std::move(canvasManager)) {
    for (const Prefab& dialog : dialogs) {
        // When the key exists, emplace inserts nothing and returns false, so a repeated class
        // raises instead of being silently dropped.
        if (!_dialogs.emplace(dialog.Type().Id(), dialog).second) {
            throw Host::ArgumentError("There are two dialogs of the class " + dialog.Type().Name(), "dialogs");
        }
    }
}

Dialog& DialogManager::CreateDialog(std::type_index type) {
    const auto found = _dialogs.find(type);
    if (found == _dialogs.end()) {
        throw Host::KeyNotFoundError("There is no dialog of the class " + Host::FullTypeName(type));
    }
    return CheckedCast<Dialog>(found->second.Instantiate(_canvasManager->CurrentCanvas().GetNode()));
}

std::unique_ptr<IServiceInitializer>
ScriptableDialogManagerConfigImpl::CreateInitializer(const ServiceDependencies& services) const {
    // Position 0 among the dependencies has to be the canvas manager.
    return std::make_unique<ServiceInitializer>(
        std::make_shared<DialogManager>(services.At<ICanvasManager>(0), dialogs));
}

} // namespace Vantrel
