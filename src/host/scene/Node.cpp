/*
 * Keeps a tree in which nodes own their children and components, and passes changes of activity,
 * freezing and pose down the branches. Poses are cached: setters mark them stale and
 * `LocalToWorld` recomputes them on demand. Activity is first marked over the whole branch, then
 * `Walk` lets the components catch up. Callbacks may change the tree during a walk, so its loops
 * go by index and its visits must bear repeating.
 */
#include "host/scene/Node.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/scene/SceneTree.h"

#include <fmt/core.h>

#include <utility>

namespace Host {

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw ArgumentOutOfRangeError("layer");
    }
    _layer = layer;
}

Node& Node::AddChild(std::string name, Vector3 localPosition) {
    Node& child = *_children.emplace_back(std::make_unique<Node>());
    child._name = std::move(name);
    child._parent = this;
    child._localPosition = localPosition;
    // Copied once: a later `SetLayer` does not reach the children, whereas the two flags below are
    // kept up by the refreshes.
    child._layer = _layer;
    child._isActiveInTree = _isActiveInTree;
    child._isFrozenInTree = _isFrozenInTree;
    return child;
}

Node& Node::Instantiate(const Template& build, std::string name) {
    Node& child = AddChild(std::move(name));
    // Out of play, the branch can be built without any `OnCreate` running before its neighbours
    // exist. Children added by `build` copy the inactive flag.
    child._isOutOfPlay = true;
    child._isActiveInTree = false;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child._isOutOfPlay = false;
    child.RefreshActivity();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent) {
        return;
    }
    // A node counts as under itself, so this refuses loops and a node as its own parent alike.
    if (!_parent || parent.IsUnder(*this)) {
        throw ArgumentError(fmt::format("'{}' cannot be put under '{}'", _name, parent._name), "parent");
    }
    // Read while the old parent still applies.
    const Vector3 position = Position();
    const float rotation = Rotation();
    parent._children.push_back(Detach());
    _parent = &parent;
    // Needed even when the local values stay the same: the setters skip equal values, and the
    // cached transform would still go through the old parent.
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    }
    // Before the activity, so that the callbacks it sets off find the frozen state settled.
    RefreshFrozen();
    RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

// Depth first: a child's whole branch is searched before its next sibling. The node itself is not
// considered.
Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (Node* match = child->_name == name ? child.get() : child->FindChild(name)) {
            return match;
        }
    }
    return nullptr;
}

void Node::SetActive(bool isActive) {
    _isActive = isActive;
    RefreshActivity();
}

void Node::SetFrozen(bool isFrozen) {
    _isFrozen = isFrozen;
    RefreshFrozen();
}

void Node::Destroy() {
    if (!_parent) {
        throw InvalidOperationError("A root cannot be destroyed");
    }
    Shared<SceneTree>().QueueDestruction(*this);
}

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) {
        InvalidatePose();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) {
        InvalidatePose();
    }
}

void Node::SetLocalScale(Vector2 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        InvalidatePose();
    }
}

Vector3 Node::Position() const {
    // This also brings `_depth` up to date, so it comes first.
    const Vector2 origin = LocalToWorld().origin;
    return WithDepth(origin, _depth);
}

// Under an unrotated parent at x 10 with scale 2, a world x of 16 becomes a local 3. Depth is only
// offset, not scaled.
void Node::SetPosition(Vector3 position) {
    if (_parent) {
        position =
            WithDepth(_parent->LocalToWorld().Inverse().Apply(position.Xy()), position.z - _parent->Position().z);
    }
    SetLocalPosition(position);
}

// A plain sum, not wrapped: 350 under 20 gives 370.
float Node::Rotation() const {
    return _localRotation + (_parent ? _parent->Rotation() : 0);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0));
}

const Affine& Node::LocalToWorld() const {
    if (_isPoseStale) {
        _localToWorld = Affine::From(_localPosition.Xy(), _localRotation, _localScale);
        _depth = _localPosition.z;
        if (_parent) {
            _localToWorld = _parent->LocalToWorld() * _localToWorld;
            _depth += _parent->_depth;
        }
        _isPoseStale = false;
    }
    return _localToWorld;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    _isPoseWatched = _isPoseWatched || attached._watchesPose;
    // Last, since it may run callbacks that need the node and may attach more components. The
    // reference is to the component, not to its slot, so it outlives a growing vector.
    attached.Refresh();
    return attached;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    // From the back: what was just made is what is most often moved.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    // The base of a reverse iterator lies one past its element, hence the step before converting.
    siblings.erase(std::next(place).base());
    // Tells a `Walk` in progress over the siblings that their indices have shifted.
    ++_parent->_childRemovals;
    return self;
}

void Node::DestroyNow() {
    // Running components get `OnDeactivated` here, ahead of `OnDestroy`.
    _isOutOfPlay = true;
    RefreshActivity();
    Walk([](Node& node) {
        for (std::size_t index = 0; index < node._components.size(); ++index) {
            Component& component = *node._components[index];
            // Cleared before the callback, so that a repeated visit does not run `OnDestroy`
            // again.
            if (std::exchange(component._isCreated, false)) {
                Guarded([&component] { component.OnDestroy(); });
            }
        }
    });
    // Before any memory goes: coroutines unwind here, and may touch their neighbours.
    Walk([](Node& node) {
        for (std::size_t index = 0; index < node._components.size(); ++index) {
            node._components[index]->Expire();
        }
        node.Expire();
    });
    // The returned pointer is dropped, which frees this node and its branch; nothing may touch
    // members after it.
    Detach();
}

void Node::RefreshActivity() {
    const bool wasActiveInTree = _isActiveInTree;
    // The whole branch is marked before any callback runs, so that none sees it half switched.
    MarkActivity();
    if (_isActiveInTree != wasActiveInTree) {
        Walk([](Node& node) {
            for (std::size_t index = 0; index < node._components.size(); ++index) {
                node._components[index]->Refresh();
            }
        });
    }
}

void Node::MarkActivity() {
    const bool isActiveInTree = _isActive && !_isOutOfPlay && (!_parent || _parent->_isActiveInTree);
    // Stops where nothing changes: a child switched off by itself stays off when its parent comes
    // on, and so does all below it.
    if (std::exchange(_isActiveInTree, isActiveInTree) != isActiveInTree) {
        for (const auto& child : _children) {
            child->MarkActivity();
        }
    }
}

void Node::RefreshFrozen() {
    const bool isFrozenInTree = _isFrozen || (_parent && _parent->_isFrozenInTree);
    if (std::exchange(_isFrozenInTree, isFrozenInTree) != isFrozenInTree) {
        for (const auto& child : _children) {
            child->RefreshFrozen();
        }
    }
}

void Node::InvalidatePose() {
    // Goes on through nodes that are already stale, since the version and the watchers have to
    // follow every change.
    _isPoseStale = true;
    ++_poseVersion;
    for (std::size_t index = 0; _isPoseWatched && index < _components.size(); ++index) {
        if (_components[index]->_watchesPose) {
            _components[index]->OnPoseChanged();
        }
    }
    for (const auto& child : _children) {
        child->InvalidatePose();
    }
}

void Node::Walk(void (*visit)(Node&)) {
    visit(*this);
    for (std::size_t index = 0; index < _children.size();) {
        const std::uint32_t removals = _childRemovals;
        _children[index]->Walk(visit);
        // If visiting B in A, B, C removes A, C slides to index 1 and stepping on to 2 would miss
        // it. Starting over visits B again instead.
        index = removals == _childRemovals ? index + 1 : 0;
    }
}

void Node::RaiseMissing(const std::type_info& type) const {
    throw InvalidOperationError(fmt::format("'{}' has no {}", _name, FullTypeName(type)));
}

} // namespace Host
