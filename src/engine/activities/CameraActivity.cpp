/*
 * Moves a camera after the target its callback names, and keeps it within bounds by acting as a
 * hook of that camera. `SetBoundary` stores the bounds and registers the hook, and `AdjustDelta`
 * then cuts a proposed move down to them.
 */
#include "engine/activities/CameraActivity.h"

namespace Vantrel {

CameraActivity::CameraActivity(Host::FollowCamera& camera, std::function<Node*()> targetCallback)
    : _camera(&camera), _targetCallback(std::move(targetCallback)) {
    camera.SetManual(true);
}

void CameraActivity::SetBoundary(const Rect& bounds) {
    _bounds = bounds;
    _camera->AddHook(this);
}

void CameraActivity::SetBoundary(float width, float height, float offsetX, float offsetY) {
    const Vector2 view = _camera->GetCamera().View().Size();
    // With a width of 10, no offset and a view of 4, the middle may go from 1.5 to 7.5, so the
    // view spans -0.5 to 9.5. A map smaller than the view leaves no room, which pins the camera to
    // its centre.
    const Vector2 room{std::max(width + 2 * offsetX, view.x), std::max(height + 2 * offsetY, view.y)};
    SetBoundary(Rect::Around(Vector2{width - 1, height - 1} / 2, room - view));
}

void CameraActivity::ProcessUpdate(float delta) {
    Node* target = _targetCallback();
    if (!target) {
        return;
    }
    if (!_camera->Follows(*target)) {
        // Must be read before the targets are removed. The camera jumps to its first target, but
        // moves on to a later one from where it is.
        const bool isFirst = !_camera->HasTargets();
        _camera->RemoveAllTargets();
        _camera->AddTarget(*target);
        if (isFirst) {
            _camera->CenterOnTargets();
        }
    }
    _camera->Move(delta);
}

Vector3 CameraActivity::AdjustDelta(Vector3 delta, Vector3 position) const {
    const Vector3 target = position + delta;
    return {std::clamp(target.x, _bounds.x, _bounds.Max().x) - position.x,
            std::clamp(target.y, _bounds.y, _bounds.Max().y) - position.y, delta.z};
}

} // namespace Vantrel
