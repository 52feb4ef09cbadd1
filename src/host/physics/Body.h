#pragma once

#include "host/scene/Node.h"
#include "host/scene/Roster.h"

#include <vector>

class b2Body;

namespace Host {

class Collider;

enum class BodyType { Static, Kinematic, Dynamic };

/// Gives its node a place in the physics world. Moving the node, itself or through a parent, moves the
/// body; a step writes the body's pose back. Bodies are never turned by collisions.
class Body final : public Listed<Body> {
public:
    explicit Body(BodyType type, float gravityScale = 1) : _type(type), _gravityScale(gravityScale) {}

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    /// Units a second. Kept while the body is switched off.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

private:
    friend class Collider;
    friend class Physics;

    void OnActivated() override;
    void OnDeactivated() override;
    void ReadNode();
    void WriteNode();

    b2Body* _body = nullptr;
    std::vector<Collider*> _solids;
    BodyType _type;
    float _gravityScale;
    Vector2 _velocity;
    std::uint32_t _poseVersion = 0;
};

} // namespace Host
