/*
 * Turns a collider's shape into Box2D fixtures and works out its bounds in the world. Changes of
 * shape, kind or active state go through Restart, which only tears down. Refresh, called by
 * Physics::Step before the solver runs, builds the fixtures again, so a solid changed between
 * steps has none until the next step.
 */
#include "host/physics/Collider.h"

#include "host/core/Errors.h"
#include "host/physics/detail/World.h"

namespace Host {

Collider::Collider(Shape shape, Kind kind) : _shape(std::move(shape)), _kind(kind) {}

void Collider::SetKind(Kind kind) {
    if (std::exchange(_kind, kind) != kind) {
        Restart();
    }
}

void Collider::SetShape(Shape shape) {
    _shape = std::move(shape);
    Restart();
}

Body* Collider::AttachedBody() const {
    return GetNode().FindAbove<Body>();
}

Rect Collider::Bounds() const {
    const Node& node = GetNode();
    // The cached rectangle holds while the node's pose version stays the same; Restart drops it
    // when the shape changes.
    if (_hasBounds && _poseVersion == node.PoseVersion()) {
        return _bounds;
    }
    constexpr float Far = std::numeric_limits<float>::max();
    const Affine& toWorld = node.LocalToWorld();
    // Only the x axis scales the radius, as in ConvexShape: 0.5 under an x scale of 2 gives 1.
    const float radius = _shape.radius > 0 ? _shape.radius * toWorld.xAxis.Length() : 0;
    Vector2 min{Far, Far};
    Vector2 max = -min;
    for (const Vector2 local : _shape.points) {
        const Vector2 point = toWorld.Apply(local);
        min = {std::min(min.x, point.x - radius), std::min(min.y, point.y - radius)};
        max = {std::max(max.x, point.x + radius), std::max(max.y, point.y + radius)};
    }
    _hasBounds = true;
    _poseVersion = node.PoseVersion();
    return _bounds = Rect::Between(min, max);
}

void Collider::OnActivated() {
    Listed::OnActivated();
    Restart();
}

void Collider::OnDeactivated() {
    Listed::OnDeactivated();
    Restart();
}

void Collider::Restart() {
    DetachSolid();
    _hasBounds = false;
    // Physics::Pair keeps the serials it saw, so a new one makes old pairs stale: they are
    // delivered no more, and a contact that goes on begins afresh.
    _serial = ++Shared<PhysicsWorld>().lastSerial;
}

void Collider::Refresh() {
    if (std::exchange(_layer, GetNode().Layer()) != _layer) {
        DetachSolid();
    }
    if (!IsTrigger() && !_solidBody) {
        AttachSolid();
    }
}

void Collider::AttachSolid() {
    Body* body = AttachedBody();
    if (!body) {
        throw InvalidOperationError("The solid collider of '" + GetNode().Name() + "' has no body");
    }
    // _solidBody stays null here, so Refresh tries again at the next step.
    if (!body->_body) {
        return;
    }
    const Node& bodyNode = body->GetNode();
    // Box2D bodies have no scale, so the node's scale must go into the fixture's points. With the
    // body at x = 10 and its node scaled by 2, a local x of 1 is 12 in the world and 2 on the
    // body.
    const Affine toBody =
        Affine::From(bodyNode.Position().Xy(), bodyNode.Rotation(), {1, 1}).Inverse() * GetNode().LocalToWorld();
    const auto attach = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        // CreateFixture clones the shape, so a temporary one will do.
        definition.shape = &shape;
        definition.density = 1;
        definition.friction = 0;
        definition.filter.groupIndex = static_cast<int16>(_layer);
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        _fixtures.push_back(body->_body->CreateFixture(&definition));
    };
    if (!_shape.points.empty()) {
        attach(ConvexShape(_shape, toBody).Get());
    }
    for (const auto& loop : _shape.outlines) {
        const auto corner = [&](std::size_t index) { return ToBox2D(toBody.Apply(loop[index % loop.size()])); };
        for (std::size_t index = 0; index < loop.size(); ++index) {
            b2EdgeShape edge;
            // The edge joins the middle two corners; the outer two are ghost vertices that smooth
            // the joints. In a loop of four, index 3 takes corners 3, 0, 1, 2 and makes the edge
            // from 0 to 1.
            edge.SetOneSided(corner(index), corner(index + 1), corner(index + 2), corner(index + 3));
            attach(edge);
        }
    }
    _solidBody = body;
    body->_solids.push_back(this);
}

void Collider::DetachSolid() {
    if (Body* body = std::exchange(_solidBody, nullptr)) {
        // Youngest first: Box2D looks for a fixture from the head of its list.
        for (; !_fixtures.empty(); _fixtures.pop_back()) {
            body->_body->DestroyFixture(_fixtures.back());
        }
        std::erase(body->_solids, this);
    }
}

std::optional<Rect> OutlineOfColliders(const Node& node) {
    std::optional<Rect> outline;
    if (const auto* collider = node.Find<Collider>(); collider && node.IsActiveInTree()) {
        outline = collider->Bounds();
    }
    for (const auto& child : node.Children()) {
        if (const std::optional<Rect> part = OutlineOfColliders(*child)) {
            outline = outline ? Rect::Spanning(*outline, *part) : *part;
        }
    }
    return outline;
}

} // namespace Host
