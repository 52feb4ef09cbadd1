#pragma once

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/scene/Component.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Host {

/// Builds an object on a fresh node. The node stays out of play until the template returns, so every
/// component finds the whole object in its `OnCreate`.
using Template = std::function<void(Node&)>;

/// A place in the scene tree. It owns its components and its children, so a reference to either is good
/// for as long as the node is; anything else keeps a `Handle`.
class Node final : public Object {
public:
    /// What stays the same when a node gets another parent.
    enum class Keep { LocalPose, WorldPose };

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// From 0 to 31; read by physics and cameras. A new child takes its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Node* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    Node& AddChild(std::string name = {}, Vector3 localPosition = {});
    /// Adds a child and builds it.
    Node& Instantiate(const Template& build, std::string name = {});
    /// The node becomes the last child of the new parent.
    void SetParent(Node& parent, Keep keep = Keep::LocalPose);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    Node* FindChild(std::string_view name) const;

    bool IsActive() const { return _isActive; }
    /// Active, and so are all its ancestors.
    bool IsActiveInTree() const { return _isActiveInTree; }
    void SetActive(bool isActive);

    /// A frozen node stops the animation of everything under it: tweens, skeletons and particles.
    void SetFrozen(bool isFrozen);
    bool IsFrozenInTree() const { return _isFrozenInTree; }

    /// Queued until the end of the frame. Asking twice is harmless.
    void Destroy();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale);

    /// In the world. Depths add up and are not scaled.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const;
    /// Changes whenever the node may have moved, by itself or with an ancestor.
    std::uint32_t PoseVersion() const { return _poseVersion; }

    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component of this node that is a `T`, which may be an interface; null if there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// As `Find`, but raises if there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) {
            RaiseMissing(typeid(T));
        }
        return *component;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        T* component = Find<T>();
        return component || !_parent ? component : _parent->FindAbove<T>();
    }

    /// On this node or a descendant, depth first.
    template <class T>
    T* FindBelow(bool includeInactive = false) const {
        if (!_isActive && !includeInactive) {
            return nullptr;
        }
        T* component = Find<T>();
        for (auto child = _children.begin(); !component && child != _children.end(); ++child) {
            component = (*child)->FindBelow<T>(includeInactive);
        }
        return component;
    }

private:
    friend class SceneTree;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void DestroyNow();
    void RefreshActivity();
    void MarkActivity();
    void RefreshFrozen();
    void InvalidatePose();
    /// Visits this node and its descendants, parents first. The visitor may add and move nodes, so it can
    /// meet a node twice.
    void Walk(void (*visit)(Node&));
    [[noreturn]] void RaiseMissing(const std::type_info& type) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vector3 _localPosition;
    Vector2 _localScale{1, 1};
    float _localRotation = 0;
    mutable Affine _localToWorld;
    mutable float _depth = 0;
    std::uint32_t _poseVersion = 0;
    std::uint32_t _childRemovals = 0;
    int _layer = 0;
    mutable bool _isPoseStale = true;
    /// One of its components wants to hear of every move.
    bool _isPoseWatched = false;
    bool _isActive = true;
    bool _isActiveInTree = false;
    /// While it is being built or destroyed.
    bool _isOutOfPlay = false;
    bool _isFrozen = false;
    bool _isFrozenInTree = false;
};

} // namespace Host
