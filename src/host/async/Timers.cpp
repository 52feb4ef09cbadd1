/*
 * Keeps each delay as a completion source with a due time on the game or the real clock, and
 * completes it from Update. The callback functions are coroutines that loop or wait on Delay, so
 * they too advance only when Update runs.
 */
#include "host/async/Timers.h"

#include "host/core/Clock.h"
#include "host/core/Context.h"
#include "host/core/Log.h"

namespace Host {
namespace {

// Frame times are floats; thirty sixtieths must still add up to half a second.
constexpr double Tolerance = 1e-5;

double Now(bool isReal) {
    const Clock& clock = Shared<Clock>();
    return isReal ? clock.RealTime() : clock.Time();
}

// The first parameter makes the target own these flows.
// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<> RunAfter(const Object&, float seconds, std::function<void()> callback) {
    co_await Delay(seconds);
    callback();
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<> RunRepeatedly(const Object&, float first, float interval, std::function<void()> callback) {
    // Counts from the planned time, so lateness does not add up: due at 1 with interval 0.5 but
    // run at 1.02, the next wait is 0.48.
    for (double due = Now(false) + first;; due += interval) {
        co_await Delay(static_cast<float>(due - Now(false)));
        Guarded(callback);
    }
}

} // namespace

Task<> Delay(float seconds) {
    return Shared<Timers>().Add(seconds, false);
}

Task<> RealDelay(float seconds) {
    return Shared<Timers>().Add(seconds, true);
}

Task<> NextFrame() {
    return RealDelay(0);
}

void CallAfter(const Object& target, float seconds, std::function<void()> callback) {
    RunAfter(target, seconds, std::move(callback)).Detach();
}

void CallRepeatedly(const Object& target, float first, float interval, std::function<void()> callback) {
    RunRepeatedly(target, first, interval, std::move(callback)).Detach();
}

Task<> Timers::Add(float seconds, bool isReal) {
    _pending.push_back({.dueTime = Now(isReal) + seconds, .isReal = isReal});
    return _pending.back().source.GetTask();
}

void Timers::Update() {
    // Completing a source resumes its awaiters at once, and they may add to the pending list, so
    // the due ones are gathered before any is completed.
    std::vector<CompletionSource<>> due;
    std::erase_if(_pending, [&due](const Timer& timer) {
        const bool isDue = Now(timer.isReal) + Tolerance >= timer.dueTime;
        if (isDue) {
            // This copy keeps the task's giving end alive once the entry is erased; without it the
            // awaiters would be freed.
            due.push_back(timer.source);
        }
        return isDue;
    });
    for (const CompletionSource<>& source : due) {
        source.Complete();
    }
}

} // namespace Host
