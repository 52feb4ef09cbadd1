/*
 * Adds conveniences on top of any schedule manager: a view that tracks its own timers, id-based
 * functions and an awaitable delay. The view forwards each request and notes the id it gets back,
 * so that `Clear` can remove exactly those timers. The underlying manager still owns and steps
 * them.
 */
#include "runtime/schedule/IScheduleManager.h"

#include <set>

namespace Vantrel {
namespace {

class ManagedScheduleManager final : public IScheduleManager {
public:
    explicit ManagedScheduleManager(IScheduleManager& manager) : _manager(&manager) {}
    ~ManagedScheduleManager() override { Clear(); }

    Entry Schedule(float interval, Action action) override {
        return Remember(_manager->Schedule(interval, std::move(action)));
    }

    Entry ScheduleOnce(float delay, Action action) override {
        return Remember(_manager->ScheduleOnce(delay, [this, action = std::move(action)](IScheduleEntry& entry) {
            // Forgets the id before the action runs, because the action may destroy this view.
            _ids.erase(entry.Id());
            action(entry);
        }));
    }

    Entry ScheduleUpdate(UpdateAction action) override { return Remember(_manager->ScheduleUpdate(std::move(action))); }

    void Remove(int id) override {
        _manager->Remove(id);
        _ids.erase(id);
    }

    void Clear() override {
        // Takes the ids out first, so a removal that leads back into this view finds the set
        // already empty.
        for (const int id : std::exchange(_ids, {})) {
            // The view may outlive the manager, and then there is nothing left to remove.
            if (_manager) {
                _manager->Remove(id);
            }
        }
    }

    void ProcessUpdate(float) override {}

private:
    Entry Remember(Entry entry) {
        // A looping timer that is cleared through its entry leaves its id here; removing that id
        // later does nothing.
        _ids.insert(entry->Id());
        return entry;
    }

    Handle<IScheduleManager> _manager;
    std::set<int> _ids;
};

// Adapts an action that wants only the id to the entry-based signature.
IScheduleManager::Action WithId(std::function<void(int)> action) {
    return [action = std::move(action)](const IScheduleEntry& entry) { action(entry.Id()); };
}

} // namespace

std::unique_ptr<IScheduleManager> ToManaged(IScheduleManager& manager) {
    return std::make_unique<ManagedScheduleManager>(manager);
}

int Schedule(IScheduleManager& manager, float interval, std::function<void(int)> action) {
    return manager.Schedule(interval, WithId(std::move(action)))->Id();
}

int ScheduleOnce(IScheduleManager& manager, float delay, std::function<void(int)> action) {
    return manager.ScheduleOnce(delay, WithId(std::move(action)))->Id();
}

int ScheduleUpdate(IScheduleManager& manager, std::function<void(int, float)> action) {
    const auto withId = [action = std::move(action)](IScheduleEntry& entry, float delta) { action(entry.Id(), delta); };
    return manager.ScheduleUpdate(withId)->Id();
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<IScheduleManager::Entry> ScheduleOnceAsync(IScheduleManager& manager, float delay) {
    // Weak, because a strong pointer in this frame would keep the entry, and with it the source,
    // alive after a removal.
    std::weak_ptr<IScheduleEntry> entry;
    // The timer must hold the only source, so that removing it frees this flow.
    const Task<> fired = [&] {
        const CompletionSource<> source;
        entry = manager.ScheduleOnce(delay, [source](IScheduleEntry&) { source.Complete(); });
        return source.GetTask();
    }();
    co_await fired;
    // Null if the entry is already gone when this flow goes on.
    co_return entry.lock();
}

} // namespace Vantrel
