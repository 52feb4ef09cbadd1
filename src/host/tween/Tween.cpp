/*
 * Plays motions along timelines, one for each tween. `Tweens` owns the timelines and advances them
 * in `Update`, while a `Tween` only refers to its own weakly, and may outlive it. Steps are laid
 * out by `Then`, `Join` and `Wait` before playing begins; after that `Edit` refuses changes. A
 * timeline is dropped when it has ended or its target is gone.
 */
#include "host/tween/Tween.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Log.h"

namespace Host {

struct Timeline {
    struct Step {
        float start = 0;
        Motion motion;
        Motion::Apply apply;
        bool isDone = false;
    };

    void Add(float start, Motion motion) {
        duration = std::max(duration, start + motion.duration);
        steps.push_back({start, std::move(motion)});
    }

    bool IsLive() const { return target && !isOver; }

    void End() {
        // Set first, so that whatever runs on completion finds the timeline over.
        isOver = true;
        done.Complete();
    }

    void PlayUpTo(float time) {
        for (Step& step : steps) {
            // Asked again for each step, as the one before may have killed the tween or destroyed
            // its target.
            if (step.isDone || time < step.start || !IsLive()) {
                continue;
            }
            // Kept through all loops, so each round starts from the values found in the first.
            if (!step.apply) {
                step.apply = step.motion.start();
            }
            // A motion of no length is done as soon as it is due, so the division below is never
            // by zero.
            step.isDone = time >= step.start + step.motion.duration;
            step.apply(step.isDone ? 1 : Eased(step.motion.ease, (time - step.start) / step.motion.duration));
        }
    }

    void Advance(float delta) {
        // Frame times are floats; fifteen sixtieths must still add up to a quarter of a second.
        constexpr float Tolerance = 1e-5f;
        elapsed += delta;
        if (elapsed + Tolerance < duration) {
            // Eases the time of the whole timeline, on top of each motion's own ease.
            PlayUpTo(Eased(ease, elapsed / duration) * duration);
            return;
        }
        PlayUpTo(duration);
        // With a count of 3 this goes to 2, 1 and 0, and ends after the third round.
        if (loopsLeft != Tween::Forever && --loopsLeft <= 0) {
            End();
            return;
        }
        // The time left over counts towards the next round: 0.26 of 0.25 seconds leaves 0.01. The
        // tolerance can make it slightly negative, hence the `max`.
        elapsed = std::max(0.0f, elapsed - duration);
        for (Step& step : steps) {
            step.isDone = false;
        }
    }

    Handle<const Object> target;
    /// The target's node, if it has one.
    const Node* node = nullptr;
    std::vector<Step> steps;
    CompletionSource<> done;
    float duration = 0;
    float elapsed = 0;
    int loopsLeft = 1;
    Ease ease = Ease::Linear;
    bool isOver = false;
};

Tween::Tween(const Object& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    const auto timeline = std::make_shared<Timeline>();
    timeline->target = &target;
    timeline->node = component ? &component->GetNode() : dynamic_cast<const Node*>(&target);
    Shared<Tweens>()._timelines.push_back(timeline);
    _timeline = timeline;
}

Tween& Tween::Then(Motion motion) {
    Edit()->Add(Edit()->duration, std::move(motion));
    return *this;
}

Tween& Tween::Join(Motion motion, float delay) {
    const auto timeline = Edit();
    // Counts from the start of the step added last, its delay included, and not from the
    // timeline's end. After a step at 1 second, a delay of 0.5 gives 1.5.
    timeline->Add((timeline->steps.empty() ? 0 : timeline->steps.back().start) + delay, std::move(motion));
    return *this;
}

Tween& Tween::Wait(float seconds) {
    Edit()->duration += seconds;
    return *this;
}

Tween& Tween::Call(std::function<void()> callback) {
    return Then(CountBetween(0, 0, 0, [callback = std::move(callback)](float) { callback(); }));
}

Tween& Tween::Loop(int count) {
    Edit()->loopsLeft = count;
    return *this;
}

Tween& Tween::EaseAll(Ease ease) {
    Edit()->ease = ease;
    return *this;
}

void Tween::Kill() {
    if (const auto timeline = _timeline.lock()) {
        timeline->End();
    }
}

Task<> Tween::Completion() const {
    const auto timeline = _timeline.lock();
    return timeline ? timeline->done.GetTask() : CompletedTask();
}

std::shared_ptr<Timeline> Tween::Edit() const {
    auto timeline = _timeline.lock();
    if (!timeline || timeline->elapsed > 0) {
        throw InvalidOperationError("A tween can only be changed before it plays");
    }
    return timeline;
}

void Tweens::Update(float delta) {
    // The count is taken beforehand and the access is by index, because a callback may start a
    // tween and so make the vector grow. Such a tween first plays in the next update.
    for (std::size_t index = 0, count = _timelines.size(); index < count; ++index) {
        Timeline& timeline = *_timelines[index];
        if (timeline.IsLive() && !(timeline.node && timeline.node->IsFrozenInTree())) {
            try {
                timeline.Advance(delta);
            } catch (...) {
                // A motion that throws ends its own tween, and the others play on.
                Log::Uncaught(std::current_exception());
                timeline.End();
            }
        }
    }
    // Let go of only afterwards: a timeline takes its awaiters with it, and they may start tweens as they unwind.
    std::vector<std::shared_ptr<Timeline>> ended;
    std::erase_if(_timelines,
                  [&ended](const auto& timeline) { return !timeline->IsLive() && (ended.push_back(timeline), true); });
}

} // namespace Host
