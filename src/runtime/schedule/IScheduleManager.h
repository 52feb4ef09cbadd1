#pragma once

#include "runtime/services/Service.h"

#include <functional>
#include <memory>

namespace Vantrel {

/// One timer. Times are in seconds.
class IScheduleEntry {
public:
    virtual ~IScheduleEntry() = default;

    virtual int Id() const = 0;
    virtual bool IsExpired() const = 0;
    virtual float Elapsed() const = 0;
    /// The delay of a timer that fires once; zero for the others.
    virtual float Duration() const = 0;
    /// Removes the timer from its manager.
    virtual void Clear() = 0;
};

/// Timers that advance only by the steps their owner passes in, never by the clock. What a callback
/// schedules is first advanced in the next pass.
class IScheduleManager : public ServiceAttribute<"Vantrel.IScheduleManager"> {
public:
    using Entry = std::shared_ptr<IScheduleEntry>;
    using Action = std::function<void(IScheduleEntry& entry)>;
    using UpdateAction = std::function<void(IScheduleEntry& entry, float delta)>;

    /// Fires at most once a pass, and carries the remainder over.
    virtual Entry Schedule(float interval, Action action) = 0;
    virtual Entry ScheduleOnce(float delay, Action action) = 0;
    virtual Entry ScheduleUpdate(UpdateAction action) = 0;
    /// An unknown id does nothing.
    virtual void Remove(int id) = 0;
    virtual void Clear() = 0;
    virtual void ProcessUpdate(float delta) = 0;
};

/// A view that remembers the timers scheduled through it, and removes only those when it is cleared or
/// destroyed. It advances nothing itself.
std::unique_ptr<IScheduleManager> ToManaged(IScheduleManager& manager);

/// The same three kinds of timer, by id.
int Schedule(IScheduleManager& manager, float interval, std::function<void(int id)> action);
int ScheduleOnce(IScheduleManager& manager, float delay, std::function<void(int id)> action);
int ScheduleUpdate(IScheduleManager& manager, std::function<void(int id, float delta)> action);

/// Its awaiter is freed if the timer is removed before it fires.
Task<IScheduleManager::Entry> ScheduleOnceAsync(IScheduleManager& manager, float delay);

} // namespace Vantrel
