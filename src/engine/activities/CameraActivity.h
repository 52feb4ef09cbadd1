#pragma once

#include "engine/entity/IEntityManager.h"
#include "host/render/FollowCamera.h"

namespace Vantrel {

/// Moves a camera with the fixed steps, after a target that is asked for anew in each.
class CameraActivity final : public IActivity, public Host::Object, public Host::ICameraHook {
public:
    /// The callback may give null.
    CameraActivity(Host::FollowCamera& camera, std::function<Node*()> targetCallback);

    /// Where the camera's middle may go.
    void SetBoundary(const Rect& bounds);
    /// Keeps the view inside a map of cells centred on whole numbers, widened by the offsets on each side.
    void SetBoundary(float width, float height, float offsetX, float offsetY);
    void ClearBoundary() { _camera->RemoveHook(*this); }

    void ProcessUpdate(float delta) override;
    int HookOrder() const override { return 1234; }
    Vector3 AdjustDelta(Vector3 delta, Vector3 position) const override;

private:
    Handle<Host::FollowCamera> _camera;
    std::function<Node*()> _targetCallback;
    Rect _bounds;
};

} // namespace Vantrel
