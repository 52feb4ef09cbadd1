#include "host/render/FollowCamera.h"

namespace Host {
namespace {

/// Cells a second: a faster move of the targets is a jump to a new place, which the view does not lead.
constexpr float MaxRun = 30;

struct Span {
    float low;
    float high;
};

struct Keep {
    float middle;
    float reach;
};

/// Along one axis, a middle of the view moved toward those that show the span to within the reach of their middle,
/// and no further than keeps the targets within the reach of theirs.
float Lean(float aim, Span sight, float sightReach, Keep targets) {
    const float low = sight.high - sightReach;
    const float high = sight.low + sightReach;
    const float shown = low <= high ? std::clamp(aim, low, high) : (sight.low + sight.high) / 2;
    const float kept = std::clamp(shown, targets.middle - targets.reach, targets.middle + targets.reach);
    return shown > aim ? std::max(aim, kept) : std::min(aim, kept);
}

} // namespace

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
    RemoveHook(*hook);
    _hooks.push_back(std::move(hook));
    std::ranges::stable_sort(_hooks, {}, [](const auto& item) { return item->HookOrder(); });
}

void FollowCamera::RemoveHook(const ICameraHook& hook) {
    std::erase_if(_hooks, [&hook](const auto& item) { return !item || item.Get() == &hook; });
}

void FollowCamera::CenterOnTargets() {
    _lastMiddle.reset();
    _runLead = 0;
    _goal = Confined(Aim().value_or(GetNode().LocalPosition().Xy()));
    MoveTo(_goal);
}

void FollowCamera::Move(float delta) {
    const auto share = [delta](float lag) { return lag > 0 ? 1 - std::exp(-delta / lag) : 1; };
    const std::optional<Vector2> middle = Middle();
    Stretch(middle, share(_feel.lag.y));
    const Vector2 center = GetNode().LocalPosition().Xy();
    // The glide trails a target that runs by as far as it goes in the lag. Running against the lead, that would eat
    // into the little that the view shows ahead of it, so there the aim goes ahead by as much.
    const float run = middle && _lastMiddle && delta > 0 ? (middle->x - _lastMiddle->x) / delta : 0;
    const float trail = std::abs(run) <= MaxRun ? run * _feel.lag.x : 0;
    _lastMiddle = middle;
    _runLead = trail * _feel.lead.x < 0 ? trail : 0;
    const std::optional<Vector2> aim = Aim();
    // Off the ground the aim holds still by itself, and slack would let the ground slip out of view.
    const Vector2 slack{_feel.slack.x, _ground ? 0 : _feel.slack.y};
    const Vector2 low = aim ? *aim - slack : center;
    const Vector2 high = aim ? *aim + slack : center;
    _goal = Confined({std::clamp(_goal.x, low.x, high.x), std::clamp(_goal.y, low.y, high.y)});
    Vector2 next = center + (_goal - center) * Vector2{share(_feel.lag.x), share(_feel.lag.y)};
    if (_ground) {
        const float half = _camera.HalfHeight();
        float kept = std::min(next.y, *_ground - _feel.footing + half);
        // Where the view cannot hold both, the target comes first.
        if (middle && _feel.clearance > 0) {
            kept = std::max(kept, middle->y + _feel.clearance - half);
        }
        // Ground found further down, as he leaves a ledge, is panned to rather than jumped to.
        const float most =
            _feel.pace > 0 ? std::max(std::abs(next.y - center.y), _feel.pace * delta) : std::abs(kept - center.y);
        next.y = std::clamp(kept, center.y - most, center.y + most);
        // A target that keeps rising, as from a bounce, outruns a view that glides to its height: rather than lift its
        // bottom off the ground, the view grows at once by as much as its top rises, as long as half the footing shows.
        const float bottom = std::max(center.y - half, *_ground - _feel.footing / 2);
        const float top = _bounds ? std::min(next.y + half, _bounds->Max().y) : next.y + half;
        if (!_isStanding && next.y - half > bottom && middle && middle->y >= *_ground) {
            const float grown = std::min((top - bottom) / 2, _startHalfHeight * _feel.stretch);
            _camera.SetHalfHeight(std::max(half, grown));
            next.y = top - _camera.HalfHeight();
        }
    }
    MoveTo(Confined(next));
}

void FollowCamera::Stretch(std::optional<Vector2> middle, float share) {
    if (_feel.stretch <= 1) {
        return;
    }
    float wanted = _startHalfHeight;
    if (_ground && middle && middle->y >= *_ground) {
        const float needed = (middle->y + _feel.clearance - (*_ground - _feel.footing)) / 2;
        wanted = std::clamp(needed, _startHalfHeight, _startHalfHeight * _feel.stretch);
    }
    const float half = _camera.HalfHeight();
    _camera.SetHalfHeight(half + (wanted - half) * share);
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

std::optional<Vector2> FollowCamera::Aim() const {
    const std::optional<Vector2> middle = Middle();
    if (!middle) {
        return std::nullopt;
    }
    return _sight ? Sighted(Led(*middle), *middle) : Led(*middle);
}

Vector2 FollowCamera::Led(Vector2 target) const {
    const Vector2 middle = target + Vector2{_runLead, 0};
    if (!_ground) {
        return middle + _feel.lead;
    }
    if (middle.y < *_ground) {
        return middle + _feel.lead - Vector2{0, _feel.drop};
    }
    const float headroom = middle.y + _feel.headroom - _camera.HalfHeight();
    if (_isStanding) {
        // Down no further than keeps the footing under the ground beyond the brink, and so as much sky as it can.
        return Vector2{
            middle.x + _feel.lead.x,
            std::max(std::min(middle.y + _feel.lead.y, *_ground - _feel.footing + _camera.HalfHeight()), headroom)};
    }
    return Vector2{middle.x + _feel.lead.x, std::max(*_ground + _feel.lead.y, headroom)};
}

Vector2 FollowCamera::Sighted(Vector2 aim, Vector2 middle) const {
    const Vector2 half = _camera.View().Size() / 2;
    const Vector2 sightReach = half - Vector2{_feel.sightMargin, _feel.sightMargin};
    const Vector2 targetReach = half - _feel.targetMargin;
    return {Lean(aim.x, {_sight->x, _sight->Max().x}, sightReach.x, {middle.x, targetReach.x}),
            Lean(aim.y, {_sight->y, _sight->Max().y}, sightReach.y, {middle.y, targetReach.y})};
}

Vector2 FollowCamera::Confined(Vector2 center) const {
    if (!_bounds) {
        return center;
    }
    const Vector2 half = _camera.View().Size() / 2;
    const Vector2 min = _bounds->Min() + half;
    const Vector2 max = _bounds->Max() - half;
    return {std::max(min.x, std::min(center.x, max.x)), std::max(min.y, std::min(center.y, max.y))};
}

void FollowCamera::MoveTo(Vector2 center) {
    const Vector3 position = GetNode().LocalPosition();
    Vector3 delta = WithDepth(center - position.Xy());
    for (const auto& hook : _hooks) {
        delta = hook ? hook->AdjustDelta(delta, position) : delta;
    }
    GetNode().SetLocalPosition(position + delta);
    Moved.Emit();
}

} // namespace Host
