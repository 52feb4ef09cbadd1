#pragma once

#include "host/async/Task.h"
#include "host/tween/Motion.h"

#include <memory>
#include <vector>

namespace Host {

struct Timeline;

/// A handle to a timeline of motions, waits and calls, which plays in game time from the next update on.
/// It ends with its target, and stands still while a target node, or a target component's node, is frozen.
///
///     _pulse = Tween(*this).Then(ScaleTo(node, {2, 2}, 1)).Then(ScaleTo(node, {1, 1}, 1)).Loop();
class Tween {
public:
    static constexpr int Forever = -1;

    /// Refers to no timeline; killing it does nothing.
    Tween() = default;
    explicit Tween(const Object& target);

    /// After everything so far.
    Tween& Then(Motion motion);
    /// Beside the motion before it, or that much later.
    Tween& Join(Motion motion, float delay = 0);
    Tween& Wait(float seconds);
    Tween& Call(std::function<void()> callback);
    /// How often the whole timeline plays.
    Tween& Loop(int count = Forever);
    /// Bends the time of each whole cycle, on top of the motions' own curves.
    Tween& EaseAll(Ease ease);

    /// Stops it where it stands.
    void Kill();

    /// Completes when it has ended or been killed; never when its target goes first.
    Task<> Completion() const;

private:
    std::shared_ptr<Timeline> Edit() const;

    std::weak_ptr<Timeline> _timeline;
};

/// The run's playing timelines.
class Tweens {
public:
    void Update(float delta);

private:
    friend class Tween;

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

} // namespace Host
