#pragma once

#include "host/scene/Node.h"

#include <functional>

namespace Host {

enum class Ease { Linear, InSine, OutSine, OutQuad, InBack, OutBack };

/// Maps progress from 0 to 1 onto the curve, which may overshoot.
float Eased(Ease ease, float progress);

/// One change over time, for a `Tween` to play.
struct Motion {
    using Apply = std::function<void(float amount)>;

    Motion With(Ease newEase) && {
        ease = newEase;
        return std::move(*this);
    }

    float duration = 0;
    /// Called when the motion's turn first comes, so that it starts from the value it then finds.
    std::function<Apply()> start;
    Ease ease = Ease::OutQuad;
};

/// Changes a property of an object, which is reached through `get(object)` and `set(object, value)`.
template <class Subject, class Value, class Get, class Set>
Motion Animate(Subject& subject, Get get, Set set, Value to, float duration) {
    return {duration, [subject = Handle(&subject), get, set, to]() -> Motion::Apply {
                const Value from = subject ? std::invoke(get, *subject) : to;
                return [=](float amount) {
                    if (subject) {
                        std::invoke(set, *subject, amount == 1 ? to : Lerp(from, to, amount));
                    }
                };
            }};
}

/// For anything with `GetColor` and `SetColor`.
template <class Subject>
Motion FadeTo(Subject& subject, float alpha, float duration) {
    return Animate(
        subject, [](const Subject& s) { return s.GetColor().a; },
        [](Subject& s, float value) { s.SetColor(s.GetColor().WithAlpha(value)); }, alpha, duration);
}

Motion CountBetween(float from, float to, float duration, std::function<void(float value)> set);

/// These work in the node's parent's space.
Motion ScaleTo(Node& node, Vector2 scale, float duration);
Motion RotateTo(Node& node, float degrees, float duration);
Motion MoveYTo(Node& node, float y, float duration);
/// Moves in one arc that rises `height` above the straight line.
Motion JumpTo(Node& node, Vector3 position, float height, float duration);

} // namespace Host
