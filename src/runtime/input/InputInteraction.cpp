/*
 * Turns detectors and drag events into values that are sampled once a step, and performs an
 * interaction when its value meets a condition. Drag events only store a movement between steps;
 * the next `ProcessUpdate` picks it up.
 */
#include "runtime/input/InputInteraction.h"

namespace Vantrel {

void HoldInteraction::ProcessUpdate(float delta) {
    if (!_detector->IsTriggered()) {
        _performed = false;
        _elapsed = 0;
        return;
    }
    _elapsed += delta;
    // The flag is set before observers run, so they already read true, and it blocks repeats until
    // release. With a duration of 0.5 and steps of 0.2, the third step performs.
    if (_elapsed >= _duration && !std::exchange(_performed, true)) {
        Perform(true);
    }
}

void BaseDirectionInteraction::ProcessUpdate(float) {
    const Vector2 before = std::exchange(_value, Sample());
    // Compares with the previous step's sample, not the last one reported. Returning to zero is
    // silent, but it lets the same direction perform again.
    if (!NearlyEqual(_value, before) && !NearlyEqual(_value, {})) {
        Perform(_value);
    }
}

Vector2 DirectionInteraction::Sample() const {
    // Indexed by the enum's numeric value, so the order must match `MoveDirection`. Opposite
    // directions cancel out when summed.
    constexpr std::array<Vector2, 4> Directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    Vector2 sum;
    for (const auto& [direction, detector] : _detectors) {
        if (detector->IsTriggered()) {
            sum += Directions.at(static_cast<std::size_t>(direction));
        }
    }
    return sum;
}

DragDirectionInteraction::DragDirectionInteraction(Host::EventTrigger& trigger, float minDistance) {
    trigger.DragBegan.Connect(*this, [this] { _lastDelta = {}; });
    trigger.DragEnded.Connect(*this, [this] { _lastDelta = {}; });
    trigger.Dragged.Connect(*this, [this, minDistance](const Host::Pointer& pointer) {
        _lastDelta = pointer.delta.SquaredLength() > minDistance * minDistance ? pointer.delta : Vector2{};
    });
}

DirectionInteractionNormalizer::DirectionInteractionNormalizer(Interaction<Vector2> interaction)
    : _interaction(std::move(interaction)) {
    _interaction->AddObserver({[this](Vector2 value) { Perform(value); }}).Detach();
}

Vector2 DirectionInteractionNormalizer::Value() const {
    const auto [x, y] = _interaction->Value();
    // A tie goes to the vertical axis: (1, 1) gives (0, 1).
    return std::abs(x) > std::abs(y) ? Vector2{x, 0} : Vector2{0, y};
}

Interaction<bool> WhenPressed(Detector detector) {
    return std::make_unique<PressInteraction>(std::move(detector));
}

Interaction<bool> WhenHeld(Detector detector, float duration) {
    return std::make_unique<HoldInteraction>(std::move(detector), duration);
}

} // namespace Vantrel
