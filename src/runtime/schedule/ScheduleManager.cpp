/*
 * Steps timers by the deltas given to `ProcessUpdate` and runs their callbacks in slot order. Each
 * kind of entry decides in `Step` whether it fires, while the manager stores the entries and maps
 * ids to slots. Additions and removals go through `_entryArray`, which applies them at once when
 * unlocked and holds them back during a pass.
 */
#include "runtime/schedule/ScheduleManager.h"

namespace Vantrel {

class BaseScheduleEntry : public IScheduleEntry {
public:
    BaseScheduleEntry(IScheduleManager& manager, int id) : _manager(&manager), _id(id) {}

    int Id() const final { return _id; }
    bool IsExpired() const final { return _isExpired; }
    float Elapsed() const final { return _elapsed; }
    float Duration() const override { return 0; }

    void Clear() final {
        // A caller may hold the entry for longer than the manager lives.
        if (_manager) {
            _manager->Remove(_id);
        }
    }

    // Set by a one-shot timer as it fires, and by the manager for a removal in mid-pass. Nothing
    // resets it.
    void MarkExpired() { _isExpired = true; }

    void ProcessUpdate(float delta) {
        // Added before the step, so a callback sees the time including this delta.
        _elapsed += delta;
        Step(delta);
    }

private:
    virtual void Step(float delta) = 0;

    Handle<IScheduleManager> _manager;
    int _id;
    float _elapsed = 0;
    bool _isExpired = false;
};

namespace {

class LoopScheduleEntry final : public BaseScheduleEntry {
public:
    LoopScheduleEntry(IScheduleManager& manager, int id, float interval, IScheduleManager::Action action)
        : BaseScheduleEntry(manager, id), _interval(interval), _action(std::move(action)) {}

private:
    void Step(float delta) override {
        _accumulatedDelta += delta;
        // A single test, not a loop: with an interval of 1, a delta of 2.5 fires once and keeps
        // 1.5, so the next pass fires again even with a tiny delta.
        if (_accumulatedDelta >= _interval) {
            _accumulatedDelta -= _interval;
            _action(*this);
        }
    }

    float _interval;
    IScheduleManager::Action _action;
    float _accumulatedDelta = 0;
};

class OnceScheduleEntry final : public BaseScheduleEntry {
public:
    OnceScheduleEntry(IScheduleManager& manager, int id, float delay, IScheduleManager::Action action)
        : BaseScheduleEntry(manager, id), _delay(delay), _action(std::move(action)) {}

    float Duration() const override { return _delay; }

private:
    void Step(float) override {
        if (Elapsed() >= _delay) {
            // Marked first, so the callback already sees its entry as expired.
            MarkExpired();
            _action(*this);
        }
    }

    float _delay;
    IScheduleManager::Action _action;
};

class UpdateScheduleEntry final : public BaseScheduleEntry {
public:
    UpdateScheduleEntry(IScheduleManager& manager, int id, IScheduleManager::UpdateAction action)
        : BaseScheduleEntry(manager, id), _action(std::move(action)) {}

private:
    void Step(float delta) override { _action(*this, delta); }

    IScheduleManager::UpdateAction _action;
};

} // namespace

ScheduleManager::ScheduleManager()
    : _entryArray([this](int id, OwnEntry entry) { Insert(id, std::move(entry)); }, [this](int id) { Erase(id); }) {}

ScheduleManager::~ScheduleManager() {
    // A callback may own a managed view, which must find this manager gone when it is destroyed.
    Expire();
}

IScheduleManager::Entry ScheduleManager::Schedule(float interval, Action action) {
    // The id is used up here, even if the addition is held back and later cancelled.
    return Add(std::make_shared<LoopScheduleEntry>(*this, _counter++, interval, std::move(action)));
}

IScheduleManager::Entry ScheduleManager::ScheduleOnce(float delay, Action action) {
    return Add(std::make_shared<OnceScheduleEntry>(*this, _counter++, delay, std::move(action)));
}

IScheduleManager::Entry ScheduleManager::ScheduleUpdate(UpdateAction action) {
    return Add(std::make_shared<UpdateScheduleEntry>(*this, _counter++, std::move(action)));
}

void ScheduleManager::Remove(int id) {
    _entryArray.Remove(id);
    // Still here, so the removal was held back: keep the entry from firing in this pass.
    if (const auto found = _positions.find(id); found != _positions.end()) {
        _entries[found->second]->MarkExpired();
    }
}

void ScheduleManager::Clear() {
    // Walks a copy, because outside a pass each removal empties a slot of `_entries` at once.
    for (const OwnEntry& entry : std::vector(_entries)) {
        if (entry) {
            Remove(entry->Id());
        }
    }
    // Entries scheduled during the current pass have no slot yet, so the loop above misses them;
    // this drops them.
    _entryArray.Clear();
}

void ScheduleManager::ProcessUpdate(float delta) {
    {
        // Keeps `_entries` from growing under the loop when a callback schedules a timer.
        const decltype(_entryArray)::ScopedLock lock(_entryArray);
        for (const OwnEntry& entry : _entries) {
            if (entry && !entry->IsExpired()) {
                entry->ProcessUpdate(delta);
            }
            // Tested again after the step, so a one-shot timer that has just fired is collected in
            // the same pass.
            if (entry && entry->IsExpired()) {
                _expiredEntries.push_back(entry->Id());
            }
        }
        // Still locked: destroying a callback may destroy a managed view, whose removals must
        // wait.
        for (const int id : _expiredEntries) {
            Erase(id);
        }
        _expiredEntries.clear();
    }
    // Runs after the lock's scope, since unlocking applies nothing. A held-back removal may name
    // an id that was erased above.
    _entryArray.Process();
}

IScheduleManager::Entry ScheduleManager::Add(const OwnEntry& entry) {
    _entryArray.Add(entry->Id(), entry);
    return entry;
}

void ScheduleManager::Insert(int id, OwnEntry entry) {
    // With ids 0, 1 and 2 in slots 0 to 2, erasing 1 and then 0 sends id 3 to slot 0 and id 4 to
    // slot 1; id 5 gets the new slot 3.
    if (_freePositions.empty()) {
        _freePositions.push_back(_entries.size());
        _entries.emplace_back();
    }
    _positions[id] = _freePositions.back();
    _entries[_freePositions.back()] = std::move(entry);
    _freePositions.pop_back();
}

void ScheduleManager::Erase(int id) {
    // An id without a slot is ignored, so erasing twice does no harm.
    if (const auto position = _positions.extract(id)) {
        _freePositions.push_back(position.mapped());
        _entries[position.mapped()].reset();
    }
}

} // namespace Vantrel
