#pragma once

#include "runtime/core/Vocabulary.h"

#include <functional>

namespace Host {
class Body;
}

namespace Vantrel {

/// Something that an agent chases or flees from.
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual Vector2 Position() const = 0;
};

class CallbackTarget final : public ITarget {
public:
    explicit CallbackTarget(std::function<Vector2()> callback) : _callback(std::move(callback)) {}

    Vector2 Position() const override { return _callback(); }

private:
    std::function<Vector2()> _callback;
};

/// A body's place in the world. Raises once the body has gone.
class Physics2DTarget final : public ITarget {
public:
    explicit Physics2DTarget(Host::Body& body);

    Vector2 Position() const override { return _node->Position().Xy(); }

private:
    Handle<Node> _node;
};

} // namespace Vantrel
