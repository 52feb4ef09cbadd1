#pragma once

#include "host/core/Signal.h"
#include "host/render/Camera.h"

namespace Host {

class FollowCamera;

/// Bends a follow camera's moves.
class ICameraHook {
public:
    /// Lower numbers are asked first.
    virtual int HookOrder() const = 0;
    virtual Vector3 AdjustDelta(Vector3 delta, Vector3 position) const = 0;

protected:
    ~ICameraHook() = default;
};

/// Decides where a follow camera goes, in place of its plain glide after the middle of its targets.
class ICameraFraming {
public:
    /// A frame of `delta` seconds.
    virtual void Frame(FollowCamera& camera, float delta) = 0;
    /// At once, as at the start of a level.
    virtual void Center(FollowCamera& camera) = 0;

protected:
    ~ICameraFraming() = default;
};

/// Glides the camera on its node after the middle of its targets, late in every frame, and keeps the view inside
/// its bounds. A framing may aim it elsewhere, hold it back and size it.
class FollowCamera final : public Listed<FollowCamera> {
public:
    struct Feel {
        /// Seconds that the camera trails its goal by, sideways and upright.
        Vector2 lag{0.15f, 0.3f};
    };

    FollowCamera(Camera& camera, const Feel& feel);

    Camera& GetCamera() const { return _camera; }

    /// A target that is inactive or gone does not count.
    void AddTarget(Node& target);
    bool Follows(const Node& target) const;
    bool HasTargets() const { return !_targets.empty(); }
    void RemoveAllTargets() { _targets.clear(); }
    /// The middle of the targets that count.
    std::optional<Vector2> Middle() const;

    /// The view stays inside them. Where it is too large for that, it keeps to their left and bottom.
    void SetBounds(const Rect& bounds) { _bounds = bounds; }
    const std::optional<Rect>& Bounds() const { return _bounds; }
    /// Half the width and the height of a view of that half height.
    Vector2 HalfSize(float halfHeight) const;
    /// The middle of a view of that half height moved inside the bounds.
    Vector2 Confined(Vector2 center, float halfHeight) const;

    /// The size that the camera had at first, and back to it.
    float StartHalfHeight() const { return _startHalfHeight; }
    void ResetSize() { Resize(_startHalfHeight); }

    /// Seconds that it trails its goal by, sideways and upright.
    Vector2 Lag() const { return _feel.lag; }
    /// Of the way to a goal that the glide goes in `delta` seconds, sideways and upright.
    Vector2 Share(float delta) const;
    /// Where the glide takes the middle of a view of that half height in `delta` seconds: toward a goal that stays
    /// within the slack of the aim, or where it is with no aim.
    Vector2 Glide(std::optional<Vector2> aim, Vector2 slack, float delta, float halfHeight);
    /// There at once, as the goal too.
    void JumpTo(Vector2 center);
    /// At that size, inside the bounds, bent by the hooks.
    void Show(Vector2 center, float halfHeight);

    void AddHook(Handle<ICameraHook> hook);
    void RemoveHook(const ICameraHook& hook);
    void SetFraming(Handle<ICameraFraming> framing) { _framing = std::move(framing); }

    /// For an owner that calls `Move` itself.
    void SetManual(bool isManual) { _isManual = isManual; }
    void CenterOnTargets();
    void Move(float delta);
    /// The application's call, once a frame.
    void Update(float delta);

    /// After every move, for whatever must keep up with the camera.
    Signal<> Moved;

private:
    /// The one place where the view's height changes.
    void Resize(float halfHeight) { _camera.SetHalfHeight(halfHeight); }

    Camera& _camera;
    Feel _feel;
    float _startHalfHeight;
    std::vector<Handle<Node>> _targets;
    std::vector<Handle<ICameraHook>> _hooks;
    Handle<ICameraFraming> _framing;
    std::optional<Rect> _bounds;
    Vector2 _goal;
    bool _isManual = false;
};

} // namespace Host
