/*
 * Turns changes of the enabled flag and of the node's activity into callbacks, through a `Refresh`
 * that acts only on a difference and so may be called repeatedly.
 */
#include "host/scene/Component.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Log.h"
#include "host/scene/Node.h"
#include "host/scene/SceneTree.h"

namespace Host {

Node& Component::GetNode() const {
    if (!_node) {
        throw InvalidOperationError("The component is not on a node yet");
    }
    return *_node;
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_node) {
        Refresh();
    }
}

void Component::OnFrame(float) {
    _wantsFrames = false;
}

void Component::Refresh() {
    // A disabled component is created too. The flag is set first, so a nested refresh cannot
    // create it twice.
    if (!_isCreated && _node->IsActiveInTree()) {
        _isCreated = true;
        Guarded([this] { OnCreate(); });
    }
    // Read after `OnCreate`, which may have changed it.
    const bool shouldRun = _isCreated && _isEnabled && _node->IsActiveInTree();
    if (shouldRun == _isRunning) {
        return;
    }
    _isRunning = shouldRun;
    if (shouldRun && _wantsFrames && !_isListed) {
        Shared<SceneTree>().List(*this);
    }
    Guarded([this] { _isRunning ? OnActivated() : OnDeactivated(); });
}

} // namespace Host
