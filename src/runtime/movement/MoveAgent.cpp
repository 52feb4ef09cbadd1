#include "runtime/movement/MoveAgent.h"

#include "host/physics/Body.h"

namespace Vantrel {

bool AreAlike(std::optional<Vector2> a, std::optional<Vector2> b) {
    return a && b ? NearlyEqual(*a, *b) : !a && !b;
}

void NodeMoveAgent::SetPosition(Vector2 position) {
    Place(position);
    if (_listener) {
        _listener->OnPositionChanged(*this);
    }
}

void NodeMoveAgent::SetDirection(std::optional<Vector2> direction) {
    if (AreAlike(_direction, direction)) {
        return;
    }
    _direction = direction;
    if (_listener) {
        _listener->OnDirectionChanged(*this);
    }
}

Vector2 OrthoMoveAgent::Position() const {
    return GetNode().LocalPosition().Xy();
}

void OrthoMoveAgent::Place(Vector2 position) {
    GetNode().SetLocalPosition(WithDepth(position, _zTransformer(position)));
}

Physics2DMoveAgent::Physics2DMoveAgent(Host::Body& body, float speed, IMoveAgentListener* listener)
    : NodeMoveAgent(body.GetNode(), speed, listener) {}

Vector2 Physics2DMoveAgent::Position() const {
    return GetNode().Position().Xy();
}

void Physics2DMoveAgent::Place(Vector2 position) {
    GetNode().SetPosition(WithDepth(position, GetNode().Position().z));
}

} // namespace Vantrel
