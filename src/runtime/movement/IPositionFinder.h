#pragma once

#include "runtime/core/Vocabulary.h"

#include <memory>
#include <optional>

namespace Vantrel {

/// One rule for choosing an agent's next waypoint. A grid that it is given must outlive it.
class IPositionFinder {
public:
    virtual ~IPositionFinder() = default;

    virtual std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) = 0;
};

class NullPositionFinder final : public IPositionFinder {
public:
    std::optional<Vector2> Find(Vector2, std::optional<Vector2>) override { return std::nullopt; }
};

/// Asks another finder, but only for an agent that is under way.
class DirectedPositionFinder final : public IPositionFinder {
public:
    explicit DirectedPositionFinder(std::unique_ptr<IPositionFinder> finder) : _finder(std::move(finder)) {}

    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2> direction) override {
        return direction ? _finder->Find(position, direction) : std::nullopt;
    }

private:
    std::unique_ptr<IPositionFinder> _finder;
};

inline std::unique_ptr<IPositionFinder> IfDirected(std::unique_ptr<IPositionFinder> finder) {
    return std::make_unique<DirectedPositionFinder>(std::move(finder));
}

} // namespace Vantrel
