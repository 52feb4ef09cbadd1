#pragma once

#include "host/core/Object.h"

namespace Host {

class Node;

/// A behaviour or a look of a node, which owns it. The constructor takes the component's references and
/// settings; the node is known only afterwards, so wiring belongs in `OnCreate`.
///
/// An error in a callback is logged and ends only that callback.
class Component : public Object {
public:
    /// Raises inside the constructor.
    Node& GetNode() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Created, enabled and on a node that is active in the tree.
    bool IsRunning() const { return _isRunning; }

protected:
    /// Once, when the node is first active in the tree: a node's components in order, then its children's.
    virtual void OnCreate() {}
    /// Whenever the component starts and stops running.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    /// Every frame while running, with the frame's game time. An override does not call this one, which
    /// takes the component off the list.
    virtual void OnFrame(float delta);
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// If it was created. Everything that goes with it is still whole.
    virtual void OnDestroy() {}
    /// Whenever the node may have moved, by itself or with an ancestor, for a component that called
    /// `WatchPose` in its constructor. It must leave the scene as it is.
    virtual void OnPoseChanged() {}

    void WatchPose() { _watchesPose = true; }

private:
    friend class Node;
    friend class SceneTree;

    void Refresh();

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasHadFirstFrame = false;
    bool _wantsFrames = true;
    bool _isListed = false;
    bool _watchesPose = false;
};

} // namespace Host
