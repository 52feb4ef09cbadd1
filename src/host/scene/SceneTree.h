#pragma once

#include "host/async/Task.h"
#include "host/core/Signal.h"
#include "host/scene/Node.h"

#include <map>
#include <string>
#include <vector>

namespace Host {

/// The run's nodes: the loaded scene and what is kept across loads.
class SceneTree {
public:
    SceneTree();

    /// Above everything.
    Node& Root() { return _root; }
    /// The root of the loaded scene, named after it. New objects without a better place go under it.
    Node& Scene() { return *_scene; }
    /// What is put under this node survives scene loads.
    Node& Persistent() { return *_persistent; }

    void RegisterScene(std::string name, Template build);

    /// Replaces the loaded scene as the next frame begins; completes when the new one has been created.
    /// Fails for an unknown name, and the loaded scene stays.
    Task<> LoadScene(std::string name);

    /// Between the end of one scene and the building of the next.
    Signal<> SceneUnloaded;

    /// Loads the scenes asked for, then runs the first-frame and the per-frame callbacks.
    void RunFrame(float delta);
    void DestroyQueued();
    void SendApplicationPause(bool isPaused);
    /// Destroys every node, with its callbacks. The application calls it as it shuts down.
    void Clear();

private:
    friend class Component;
    friend class Node;

    struct Load {
        std::string name;
        CompletionSource<> done;
    };

    void List(Component& component);
    void QueueDestruction(Node& node);
    void ReplaceScene(const std::string& name);

    Node _root;
    Handle<Node> _scene;
    Handle<Node> _persistent;
    std::map<std::string, Template> _scenes;
    std::vector<Load> _loads;
    std::vector<Handle<Component>> _frameList;
    std::vector<Handle<Node>> _doomed;
};

} // namespace Host
