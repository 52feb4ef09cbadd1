/*
 * Instantiates the overlay prefab in the current scene and ties its removal to a scope guard.
 */
#include "runtime/dialogs/BlockDialog.h"

#include "host/scene/Resources.h"
#include "host/scene/SceneTree.h"

namespace Vantrel {

BlockDialog& BlockDialog::Show() {
    return Shared<Host::Resources>().Instantiate(Path, Shared<Host::SceneTree>().Scene()).Get<BlockDialog>();
}

Host::ScopeExit<std::function<void()>> BlockDialog::ShowForScope() {
    return Host::ScopeExit<std::function<void()>>([overlay = Handle(&Show())] {
        // The handle is tested because the overlay may be gone before the scope ends.
        if (overlay) {
            overlay->Hide();
        }
    });
}

} // namespace Vantrel
