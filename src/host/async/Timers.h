#pragma once

#include "host/async/Task.h"
#include "host/core/Object.h"

#include <functional>
#include <vector>

namespace Host {

/// Waits in game time. Even a delay of zero lasts until the timers next run.
Task<> Delay(float seconds);

/// Waits in real time, which goes on while game time stands still.
Task<> RealDelay(float seconds);

/// Waits until the timers next run, which they do once a frame.
Task<> NextFrame();

/// Calls back after `seconds` of game time, unless the target has gone by then.
void CallAfter(const Object& target, float seconds, std::function<void()> callback);

/// Calls back after `first` seconds of game time and then every `interval`, while the target lives.
void CallRepeatedly(const Object& target, float first, float interval, std::function<void()> callback);

/// The run's pending delays.
class Timers {
public:
    Task<> Add(float seconds, bool isReal);

    /// Completes the delays that are due by the clock, in the order they were started.
    void Update();

private:
    struct Timer {
        double dueTime;
        bool isReal;
        CompletionSource<> source;
    };

    std::vector<Timer> _pending;
};

} // namespace Host
