/*
 * Drives the scene tree from three queues: scenes to load, components that want frame callbacks,
 * and nodes to destroy. `RunFrame` handles the loads before the callbacks, so components that a
 * new scene lists are served in the same frame. Callbacks may destroy what the last two queues
 * refer to, so these hold handles that are checked before use.
 */
#include "host/scene/SceneTree.h"

#include "host/core/Errors.h"
#include "host/core/Log.h"

#include <utility>

namespace Host {
namespace {

// Gathers handles rather than pointers, because a callback run on one collected component may
// destroy another.
void CollectRunning(const Node& node, std::vector<Handle<Component>>& components) {
    for (const auto& component : node.Components()) {
        if (component->IsRunning()) {
            components.emplace_back(component.get());
        }
    }
    for (const auto& child : node.Children()) {
        CollectRunning(*child, components);
    }
}

} // namespace

SceneTree::SceneTree() {
    _root.MarkActivity();
    _persistent = &_root.AddChild("Persistent");
    _scene = &_root.AddChild();
}

void SceneTree::RegisterScene(std::string name, Template build) {
    _scenes.insert_or_assign(std::move(name), std::move(build));
}

Task<> SceneTree::LoadScene(std::string name) {
    if (!_scenes.contains(name)) {
        return FailedTask(KeyNotFoundError("There is no scene named " + name));
    }
    _loads.push_back({.name = std::move(name)});
    return _loads.back().done.GetTask();
}

void SceneTree::RunFrame(float delta) {
    // The queue is emptied first, so a load asked for while a scene is being built waits for the
    // next frame.
    for (const Load& load : std::exchange(_loads, {})) {
        try {
            ReplaceScene(load.name);
            load.done.Complete();
        } catch (...) {
            load.done.Fail(std::current_exception());
        }
    }

    // By index: callbacks list more components.
    for (std::size_t index = 0; index < _frameList.size(); ++index) {
        Component* component = _frameList[index].Get();
        // The flag goes up before the call, so a callback that throws is not run again. A
        // component that is not running keeps its flag down.
        if (component && component->_isRunning && !std::exchange(component->_hasHadFirstFrame, true)) {
            Guarded([component] { component->OnFirstFrame(); });
        }
    }
    // A component first listed during this loop is passed over until its `OnFirstFrame` has run,
    // in the next frame at the earliest.
    for (std::size_t index = 0; index < _frameList.size(); ++index) {
        Component* component = _frameList[index].Get();
        if (component && component->_isRunning && component->_hasHadFirstFrame) {
            Guarded([component, delta] { component->OnFrame(delta); });
        }
    }
    std::erase_if(_frameList, [](const Handle<Component>& component) {
        if (component) {
            component->_isListed = component->_isRunning && component->_wantsFrames;
        }
        return !component || !component->_isListed;
    });
}

void SceneTree::DestroyQueued() {
    // By index: destruction callbacks queue more nodes.
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        // Null for a node queued twice, or already gone with its ancestor.
        if (Node* node = _doomed[index].Get()) {
            node->DestroyNow();
        }
    }
    _doomed.clear();
}

void SceneTree::SendApplicationPause(bool isPaused) {
    std::vector<Handle<Component>> components;
    CollectRunning(_root, components);
    for (const Handle<Component>& component : components) {
        if (component && component->IsRunning()) {
            Guarded([&] { component->OnApplicationPause(isPaused); });
        }
    }
}

void SceneTree::Clear() {
    _loads.clear();
    // Both roots stay, empty, for the clean-up that runs meanwhile and afterwards.
    Node& scene = *std::exchange(_scene, &_root.AddChild());
    scene.DestroyNow();
    Node& persistent = *std::exchange(_persistent, &_root.AddChild("Persistent"));
    persistent.DestroyNow();
    DestroyQueued();
}

void SceneTree::List(Component& component) {
    component._isListed = true;
    _frameList.emplace_back(&component);
}

void SceneTree::QueueDestruction(Node& node) {
    _doomed.emplace_back(&node);
}

void SceneTree::ReplaceScene(const std::string& name) {
    // The new root is in place before the old one goes, so `Scene()` gives a live node in the
    // destruction callbacks and in `SceneUnloaded`. The template comes last: if it throws, the old
    // scene is already gone and the load's task fails.
    Node& scene = _root.AddChild(name);
    std::exchange(_scene, &scene)->DestroyNow();
    SceneUnloaded.Emit();
    scene.Instantiate(_scenes.at(name), name);
}

} // namespace Host
