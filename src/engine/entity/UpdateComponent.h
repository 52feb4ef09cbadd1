#pragma once

#include "engine/entity/Entity.h"

#include <forward_list>

namespace Vantrel {

/// Holds an entity's work for each fixed step. Callbacks are added once, when the object is created, and
/// stay through pooling.
class UpdateComponent final : public EntityComponent {
public:
    float TimeMultiplier() const { return _timeMultiplier; }
    void SetTimeMultiplier(float multiplier) { _timeMultiplier = multiplier; }

    UpdateComponent& OnUpdate(std::function<void(float delta)> callback) {
        _updateCallbacks.push_front(std::move(callback));
        return *this;
    }

    /// The callback added last runs first. One that is added meanwhile waits for the next step.
    void ProcessUpdate(float delta) const {
        for (const auto& callback : _updateCallbacks) {
            callback(_timeMultiplier * delta);
        }
    }

private:
    std::forward_list<std::function<void(float)>> _updateCallbacks;
    float _timeMultiplier = 1;
};

} // namespace Vantrel
