/*
 * Ties a node to a Box2D body that exists only while the component is active. Type, gravity scale
 * and velocity are kept in fields as well, so they can be set at any time and shape the next body.
 * `ReadNode` carries moves of the node into Box2D and `WriteNode` brings positions back, with
 * `_poseVersion` telling the two apart.
 */
#include "host/physics/Body.h"

#include "host/physics/Collider.h"
#include "host/physics/detail/World.h"

namespace Host {
namespace {

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

} // namespace

void Body::SetType(BodyType type) {
    _type = type;
    if (_body) {
        _body->SetType(ToBox2D(type));
    }
}

void Body::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) {
        _body->SetGravityScale(scale);
    }
}

Vector2 Body::Velocity() const {
    return _body ? FromBox2D(_body->GetLinearVelocity()) : _velocity;
}

void Body::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (_body) {
        _body->SetLinearVelocity(ToBox2D(velocity));
    }
}

void Body::OnActivated() {
    Listed::OnActivated();
    b2BodyDef definition;
    definition.type = ToBox2D(_type);
    definition.position = ToBox2D(GetNode().Position().Xy());
    definition.angle = GetNode().Rotation() * RadiansPerDegree;
    definition.linearVelocity = ToBox2D(_type == BodyType::Static ? Vector2{} : _velocity);
    definition.gravityScale = _gravityScale;
    definition.fixedRotation = true;
    // A sleeper would not notice that the platform under it has been moved away.
    definition.allowSleep = false;
    _body = Shared<PhysicsWorld>().world.CreateBody(&definition);
    _poseVersion = GetNode().PoseVersion();
}

void Body::OnDeactivated() {
    Listed::OnDeactivated();
    // Ends only because `DetachSolid` takes the collider out of `_solids`.
    while (!_solids.empty()) {
        _solids.back()->DetachSolid();
    }
    // Read while the body still exists, so that a moving body resumes with this velocity when it
    // is activated again.
    _velocity = Velocity();
    Shared<PhysicsWorld>().world.DestroyBody(std::exchange(_body, nullptr));
}

void Body::ReadNode() {
    // Box2D takes a body's mass from its solid shapes, and without any it would not fall.
    if (_type == BodyType::Dynamic && _body->GetMass() == 0) {
        const b2MassData unit{.mass = 1, .center = {0, 0}, .I = 0};
        _body->SetMassData(&unit);
    }
    const Node& node = GetNode();
    // An unchanged version means that nothing but `WriteNode` has moved the node, so Box2D's own
    // pose stands.
    if (std::exchange(_poseVersion, node.PoseVersion()) != node.PoseVersion()) {
        _body->SetTransform(ToBox2D(node.Position().Xy()), node.Rotation() * RadiansPerDegree);
    }
}

void Body::WriteNode() {
    if (_type == BodyType::Dynamic || Velocity() != Vector2{}) {
        Node& node = GetNode();
        node.SetPosition(WithDepth(FromBox2D(_body->GetPosition()), node.Position().z));
        // Records the version after this write, or the next `ReadNode` would take it for a move
        // from outside.
        _poseVersion = node.PoseVersion();
    }
}

} // namespace Host
