#include "runtime/movement/MovementProcessor.h"

#include "runtime/grid/PathUtils.h"

namespace Vantrel {

void MovementProcessor::ProcessUpdate(IMoveAgent& agent, float delta) {
    const std::optional<Vector2> previous = _targetPosition;
    if (_position && !NearlyEqual(agent.Position(), *_position)) {
        _targetPosition.reset();
    }
    if (_targetPosition || Aim(agent, *_triggerFinder, std::nullopt)) {
        Advance(agent, delta);
    }
    if (!_targetPosition && !Aim(agent, *_maintainFinder, agent.Direction())) {
        agent.SetDirection(std::nullopt);
    }
    if (!AreAlike(previous, _targetPosition)) {
        DispatchEvent(&MovementProcessorObserver::OnTargetPositionChanged, previous, TargetPosition());
    }
}

bool MovementProcessor::Aim(IMoveAgent& agent, IPositionFinder& finder, std::optional<Vector2> direction) {
    const Vector2 position = agent.Position();
    const std::optional<Vector2> waypoint = finder.Find(position, direction);
    if (!waypoint || NearlyEqual(*waypoint, position)) {
        return false;
    }
    CheckGridPoint(*waypoint);
    _targetPosition = waypoint;
    // The waypoint was chosen from here, so only a move from here on makes it stale.
    _position = position;
    agent.SetDirection((*waypoint - position).Normalized());
    return true;
}

void MovementProcessor::Advance(IMoveAgent& agent, float delta) {
    const Vector2 position = agent.Position();
    const Vector2 direction = (*_targetPosition - position).Normalized();
    const Translation moved = PathUtils::Translate(position, *_targetPosition, direction, agent.Speed() * delta);
    agent.SetPosition(moved.position);
    _position = moved.position;
    if (moved.isReached) {
        _targetPosition.reset();
    }
}

} // namespace Vantrel
