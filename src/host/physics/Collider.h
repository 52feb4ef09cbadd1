#pragma once

#include "host/physics/Body.h"
#include "host/physics/Shape.h"

#include <optional>

class b2Fixture;

namespace Host {

/// A shape on its node's layer. A solid one blocks, without friction, as a part of the nearest body at or
/// above its node, and keeps the pose relative to that body that it had when it was switched on. A trigger
/// only reports overlaps; it needs no body, and follows its node wherever that goes.
class Collider final : public Listed<Collider> {
public:
    enum class Kind { Solid, Trigger };

    Collider(Shape shape, Kind kind);

    bool IsTrigger() const { return _kind == Kind::Trigger; }
    void SetKind(Kind kind);
    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);

    /// The nearest body at or above its node; null if there is none.
    Body* AttachedBody() const;
    /// The upright rectangle around it in the world. Not for outlines.
    Rect Bounds() const;

private:
    friend class Body;
    friend class Physics;

    void OnActivated() override;
    void OnDeactivated() override;
    void Restart();
    void Refresh();
    void AttachSolid();
    void DetachSolid();

    Shape _shape;
    Kind _kind;
    /// New each time it is switched on, so that a pooled object starts with no contacts.
    std::uint64_t _serial = 0;
    int _layer = 0;
    Body* _solidBody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    mutable Rect _bounds;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _hasBounds = false;
};

/// Of the active colliders on the node and under it; nothing where there are none.
std::optional<Rect> OutlineOfColliders(const Node& node);

/// For a component on a collider's node, or on its body's node, that wants to hear of contacts. The calls
/// come after the solver has finished, so they may create, move and pool objects.
class IContactListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    /// Each further step for as long as the overlap lasts.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionBegin(Collider& /*other*/) {}
    /// Not reported for a collider that has been switched off.
    virtual void OnCollisionEnd(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

} // namespace Host
