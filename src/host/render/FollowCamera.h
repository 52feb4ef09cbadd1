#pragma once

#include "host/core/Signal.h"
#include "host/render/Camera.h"

namespace Host {

/// Bends a follow camera's moves.
class ICameraHook {
public:
    /// Lower numbers are asked first.
    virtual int HookOrder() const = 0;
    virtual Vector3 AdjustDelta(Vector3 delta, Vector3 position) const = 0;

protected:
    ~ICameraHook() = default;
};

/// Glides the camera on its node after the middle of its targets, late in every frame.
class FollowCamera final : public Listed<FollowCamera> {
public:
    struct Feel {
        /// Seconds that the camera trails by, sideways and upright.
        Vector2 lag{0.15f, 0.3f};
        /// From the targets to the middle of the view.
        Vector2 lead;
        /// How far a target may stray from that place before the camera goes after it.
        Vector2 slack;
        /// While a target is off the ground, the view rises with it only to keep so many cells over it...
        float headroom = 0;
        /// ...and never so far that fewer cells of the ground that it left stay in view...
        float footing = 0;
        /// ...while at once, however it trails, it keeps so many cells over the target off the ground; none for 0.
        float clearance = 0;
        /// Cells a second, at most, that the view goes beyond its glide to keep the footing or the clearance.
        float pace = 0;
        /// How many times its first height the view may grow to, to hold both the clearance and the footing.
        float stretch = 1;
        /// Cells that the view drops ahead of a target that falls below the ground it left.
        float drop = 0;
        /// Cells that the view keeps around the box of `SetSight`...
        float sightMargin = 0;
        /// ...as long as it keeps so many around the targets, sideways and upright.
        Vector2 targetMargin;
    };

    FollowCamera(Camera& camera, const Feel& feel);

    Camera& GetCamera() const { return _camera; }

    /// A target that is inactive or gone does not count.
    void AddTarget(Node& target);
    bool Follows(const Node& target) const;
    bool HasTargets() const { return !_targets.empty(); }
    void RemoveAllTargets() { _targets.clear(); }
    /// The height of the ground that the targets left, while they are off it; nothing while they stand.
    void SetGround(std::optional<float> height) {
        _ground = height;
        _isStanding = false;
    }
    /// The height of lower ground beyond a brink ahead of the targets, while they stand; nothing for none.
    void SetBrink(std::optional<float> height) {
        _ground = height;
        _isStanding = true;
    }
    /// A box that the view leans over to take in as well, short of losing the targets; nothing for none.
    void SetSight(std::optional<Rect> box) { _sight = box; }

    /// The view stays inside them. Where it is too large for that, it keeps to their left and bottom.
    void SetBounds(const Rect& bounds) { _bounds = bounds; }
    /// Back to the size that the camera had at first.
    void ResetSize() { _camera.SetHalfHeight(_startHalfHeight); }

    void AddHook(Handle<ICameraHook> hook);
    void RemoveHook(const ICameraHook& hook);

    /// For an owner that calls `Move` itself.
    void SetManual(bool isManual) { _isManual = isManual; }
    void CenterOnTargets();
    void Move(float delta);
    /// The application's call, once a frame.
    void Update(float delta);

    /// After every move, for whatever must keep up with the camera.
    Signal<> Moved;

private:
    /// The middle of the targets that count.
    std::optional<Vector2> Middle() const;
    std::optional<Vector2> Aim() const;
    /// Off the ground, toward the height that holds the target's clearance and footing; else back to the first.
    void Stretch(std::optional<Vector2> middle, float share);
    /// Where the view goes after the middle of the targets...
    Vector2 Led(Vector2 middle) const;
    /// ...and then over toward the sight.
    Vector2 Sighted(Vector2 aim, Vector2 middle) const;
    Vector2 Confined(Vector2 center) const;
    void MoveTo(Vector2 center);

    Camera& _camera;
    Feel _feel;
    float _startHalfHeight;
    std::vector<Handle<Node>> _targets;
    std::vector<Handle<ICameraHook>> _hooks;
    std::optional<Rect> _bounds;
    std::optional<float> _ground;
    bool _isStanding = false;
    /// Of the targets, at the last move.
    std::optional<Vector2> _lastMiddle;
    /// Cells sideways that the aim goes ahead of targets that run against the lead.
    float _runLead = 0;
    std::optional<Rect> _sight;
    Vector2 _goal;
    bool _isManual = false;
};

} // namespace Host
