/*
 * Moves a camera's node after its targets in two steps: Glide works out the next middle of the
 * view, and Show applies it together with the size, the bounds and the hooks. JumpTo goes through
 * Show as well, so Moved is emitted for jumps and glides alike. A framing, when set, takes over
 * both Move and CenterOnTargets. Between frames the glide lives on in _goal.
 */
#include "host/render/FollowCamera.h"

namespace Host {

FollowCamera::FollowCamera(Camera& camera, const Feel& feel)
    : _camera(camera), _feel(feel), _startHalfHeight(camera.HalfHeight()) {}

void FollowCamera::AddTarget(Node& target) {
    if (!Follows(target)) {
        _targets.emplace_back(&target);
    }
}

bool FollowCamera::Follows(const Node& target) const {
    return std::ranges::any_of(_targets, [&target](const Handle<Node>& node) { return node.Get() == &target; });
}

void FollowCamera::AddHook(Handle<ICameraHook> hook) {
    // Adding a hook again moves it behind the others of equal order instead of doubling it. The
    // handle must not be empty here, though hooks that die later are tolerated.
    RemoveHook(*hook);
    _hooks.push_back(std::move(hook));
    std::ranges::stable_sort(_hooks, {}, [](const auto& item) { return item->HookOrder(); });
}

void FollowCamera::RemoveHook(const ICameraHook& hook) {
    std::erase_if(_hooks, [&hook](const auto& item) { return !item || item.Get() == &hook; });
}

void FollowCamera::CenterOnTargets() {
    if (_framing) {
        _framing->Center(*this);
    } else {
        JumpTo(Middle().value_or(GetNode().LocalPosition().Xy()));
    }
}

void FollowCamera::Move(float delta) {
    if (_framing) {
        _framing->Frame(*this, delta);
    } else {
        const float half = _camera.HalfHeight();
        Show(Glide(Middle(), {}, delta, half), half);
    }
}

void FollowCamera::Update(float delta) {
    if (!_isManual) {
        Move(delta);
    }
}

std::optional<Vector2> FollowCamera::Middle() const {
    Vector2 sum;
    float count = 0;
    for (const Handle<Node>& target : _targets) {
        if (target && target->IsActiveInTree()) {
            sum += target->Position().Xy();
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

Vector2 FollowCamera::Share(float delta) const {
    // The rest of the way shrinks by the same factor per second at any frame rate. With a lag of
    // 0.15, a frame of 1/60 second goes 1 - exp(-0.111), about 0.105 of the way; a lag of 0
    // arrives at once.
    const auto share = [delta](float lag) { return lag > 0 ? 1 - std::exp(-delta / lag) : 1; };
    return {share(_feel.lag.x), share(_feel.lag.y)};
}

Vector2 FollowCamera::Glide(std::optional<Vector2> aim, Vector2 slack, float delta, float halfHeight) {
    const Vector2 center = GetNode().LocalPosition().Xy();
    const Vector2 low = aim ? *aim - slack : center;
    const Vector2 high = aim ? *aim + slack : center;
    // The goal moves only as far as the slack demands: from 3, with an aim of 10 and a slack of 2,
    // it goes to 8. With no aim, both limits are the present middle.
    _goal = Confined({std::clamp(_goal.x, low.x, high.x), std::clamp(_goal.y, low.y, high.y)}, halfHeight);
    return center + (_goal - center) * Share(delta);
}

void FollowCamera::JumpTo(Vector2 center) {
    const float half = _camera.HalfHeight();
    _goal = Confined(center, half);
    Show(_goal, half);
}

Vector2 FollowCamera::HalfSize(float halfHeight) const {
    return Vector2{_camera.Aspect(), 1} * (2 * halfHeight) / 2;
}

Vector2 FollowCamera::Confined(Vector2 center, float halfHeight) const {
    if (!_bounds) {
        return center;
    }
    const Vector2 half = HalfSize(halfHeight);
    const Vector2 min = _bounds->Min() + half;
    const Vector2 max = _bounds->Max() - half;
    // The lower limit is applied last and so wins. In bounds from 0 to 10, a half width of 8 gives
    // limits of 8 and 2; the result is 8, with the left edge at 0.
    return {std::max(min.x, std::min(center.x, max.x)), std::max(min.y, std::min(center.y, max.y))};
}

void FollowCamera::Show(Vector2 center, float halfHeight) {
    Resize(halfHeight);
    const Vector3 position = GetNode().LocalPosition();
    Vector3 delta = WithDepth(Confined(center, halfHeight) - position.Xy());
    // Hooks come after the bounds, so their result is not confined again. Each gets the delta left
    // by the one before and the position before the move.
    for (const auto& hook : _hooks) {
        delta = hook ? hook->AdjustDelta(delta, position) : delta;
    }
    GetNode().SetLocalPosition(position + delta);
    Moved.Emit();
}

} // namespace Host
