#pragma once

#include "runtime/core/Vocabulary.h"

#include <functional>
#include <optional>

namespace Host {
class Body;
}

namespace Vantrel {

/// What a movement processor moves.
class IMoveAgent {
public:
    virtual ~IMoveAgent() = default;

    /// Cells a second.
    virtual float Speed() const = 0;
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    /// None while it has nowhere to go.
    virtual std::optional<Vector2> Direction() const = 0;
    virtual void SetDirection(std::optional<Vector2> direction) = 0;
};

class IMoveAgentListener {
public:
    virtual ~IMoveAgentListener() = default;

    /// After every write, even of the same position.
    virtual void OnPositionChanged(IMoveAgent& agent) = 0;
    virtual void OnDirectionChanged(IMoveAgent& agent) = 0;
};

/// Both are none, or both are the same point but for rounding noise.
bool AreAlike(std::optional<Vector2> a, std::optional<Vector2> b);

/// An agent that moves a node, and raises once that has gone. Its listener, if it has one, must outlive it.
class NodeMoveAgent : public IMoveAgent {
public:
    float Speed() const final { return _speed; }
    void SetPosition(Vector2 position) final;
    std::optional<Vector2> Direction() const final { return _direction; }
    void SetDirection(std::optional<Vector2> direction) final;

protected:
    NodeMoveAgent(Node& node, float speed, IMoveAgentListener* listener)
        : _node(&node), _speed(speed), _listener(listener) {}

    Node& GetNode() const { return *_node; }

private:
    virtual void Place(Vector2 position) = 0;

    Handle<Node> _node;
    float _speed;
    IMoveAgentListener* _listener;
    std::optional<Vector2> _direction;
};

/// Moves a node within its parent, at the depth that `zTransformer` gives each place.
class OrthoMoveAgent final : public NodeMoveAgent {
public:
    OrthoMoveAgent(Node& node, float speed, std::function<float(Vector2)> zTransformer,
                   IMoveAgentListener* listener = nullptr)
        : NodeMoveAgent(node, speed, listener), _zTransformer(std::move(zTransformer)) {}

    Vector2 Position() const override;

private:
    void Place(Vector2 position) override;

    std::function<float(Vector2)> _zTransformer;
};

/// Moves a body in the world.
class Physics2DMoveAgent final : public NodeMoveAgent {
public:
    Physics2DMoveAgent(Host::Body& body, float speed, IMoveAgentListener* listener = nullptr);

    Vector2 Position() const override;

private:
    void Place(Vector2 position) override;
};

} // namespace Vantrel
