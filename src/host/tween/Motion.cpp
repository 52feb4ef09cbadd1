/*
 * Supplies the easing curves and the ready-made motions that a `Tween` plays. Each motion's
 * `start` yields a function of the eased amount, and those that move a node hold it by a `Handle`,
 * so that they do nothing once it is gone.
 */
#include "host/tween/Motion.h"

namespace Host {

float Eased(Ease ease, float progress) {
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float Overshoot = 1.70158f;
    if (progress >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return 1 - std::cos(progress * Pi / 2);
    case Ease::OutSine: return std::sin(progress * Pi / 2);
    case Ease::OutQuad: return progress * (2 - progress);
    case Ease::InBack: return progress * progress * ((Overshoot + 1) * progress - Overshoot);
    // `InBack` turned about the middle: at 0.5 that gives about -0.088, and this about 1.088.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - progress);
    }
    return progress;
}

Motion CountBetween(float from, float to, float duration, std::function<void(float)> set) {
    return {duration, [from, to, set = std::move(set)]() -> Motion::Apply {
                return [=](float amount) { set(amount == 1 ? to : Lerp(from, to, amount)); };
            }};
}

Motion ScaleTo(Node& node, Vector2 scale, float duration) {
    return Animate(node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Motion RotateTo(Node& node, float degrees, float duration) {
    return Animate(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, duration);
}

Motion MoveYTo(Node& node, float y, float duration) {
    const auto get = [](const Node& n) { return n.LocalPosition().y; };
    const auto set = [](Node& n, float value) {
        // x and z are read anew at each step, so another motion may change them meanwhile.
        n.SetLocalPosition({n.LocalPosition().x, value, n.LocalPosition().z});
    };
    return Animate(node, get, set, y, duration);
}

Motion JumpTo(Node& node, Vector3 position, float height, float duration) {
    const auto start = [node = Handle(&node), position, height]() -> Motion::Apply {
        const Vector3 from = node ? node->LocalPosition() : position;
        return [=](float amount) {
            if (node) {
                // The added height is 0 at both ends and peaks halfway, where 4 * height * 0.5 *
                // 0.5 is `height`.
                node->SetLocalPosition(Lerp(from, position, amount) + Vector3{0, 4 * height * amount * (1 - amount)});
            }
        };
    };
    // The default ease would shift the peak of the arc away from half the time.
    return {duration, start, Ease::Linear};
}

} // namespace Host
