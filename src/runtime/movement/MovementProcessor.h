#pragma once

#include "runtime/movement/IPositionFinder.h"
#include "runtime/movement/MoveAgent.h"
#include "runtime/observers/ObserverManager.h"

namespace Vantrel {

struct MovementProcessorObserver {
    /// At most once an update, at its end.
    std::function<void(std::optional<Vector2> previous, std::optional<Vector2> current)> OnTargetPositionChanged;
};

/// Moves one agent from waypoint to waypoint.
class IMovementProcessor : public IObserverManager<MovementProcessorObserver> {
public:
    /// The current waypoint.
    virtual std::optional<Vector2> TargetPosition() const = 0;
    virtual void ProcessUpdate(IMoveAgent& agent, float delta) = 0;
};

/// The trigger finder sets a standing agent going; the maintain finder is asked whenever an update would end
/// without a waypoint. A waypoint is dropped only when it is reached, or when something else moves the agent.
class MovementProcessor final : public ObserverManager<MovementProcessorObserver, IMovementProcessor> {
public:
    MovementProcessor(std::unique_ptr<IPositionFinder> triggerFinder, std::unique_ptr<IPositionFinder> maintainFinder)
        : _triggerFinder(std::move(triggerFinder)), _maintainFinder(std::move(maintainFinder)) {}

    std::optional<Vector2> TargetPosition() const override { return _targetPosition; }
    void ProcessUpdate(IMoveAgent& agent, float delta) override;

private:
    /// Takes the finder's answer as the waypoint, and turns the agent to it. False if there is nowhere to go.
    bool Aim(IMoveAgent& agent, IPositionFinder& finder, std::optional<Vector2> direction);
    void Advance(IMoveAgent& agent, float delta);

    std::unique_ptr<IPositionFinder> _triggerFinder;
    std::unique_ptr<IPositionFinder> _maintainFinder;
    /// Where this processor last put the agent.
    std::optional<Vector2> _position;
    std::optional<Vector2> _targetPosition;
};

} // namespace Vantrel
