/*
 * Declares the timer manager, which keeps entries in reusable slots and changes them through a
 * lazy array.
 */
#pragma once

#include "runtime/schedule/IScheduleManager.h"
#include "runtime/schedule/LazyArray.h"

#include <unordered_map>
#include <vector>

namespace Vantrel {

class BaseScheduleEntry;

class ScheduleManager final : public IScheduleManager {
public:
    ScheduleManager();
    ~ScheduleManager() override;

    Entry Schedule(float interval, Action action) override;
    Entry ScheduleOnce(float delay, Action action) override;
    Entry ScheduleUpdate(UpdateAction action) override;
    void Remove(int id) override;
    void Clear() override;
    void ProcessUpdate(float delta) override;

private:
    using OwnEntry = std::shared_ptr<BaseScheduleEntry>;

    Entry Add(const OwnEntry& entry);
    void Insert(int id, OwnEntry entry);
    void Erase(int id);

    /// In firing order, with holes. A new entry takes the position that was freed last.
    std::vector<OwnEntry> _entries;
    // A stack of the holes in `_entries`.
    std::vector<std::size_t> _freePositions;
    // Slot by id; a pending addition is not in here yet.
    std::unordered_map<int, std::size_t> _positions;
    // Filled and emptied within one pass.
    std::vector<int> _expiredEntries;
    LazyArray<int, OwnEntry> _entryArray;
    // The next id. Ids count up from 0 and are not handed out again when a timer goes.
    int _counter = 0;
};

} // namespace Vantrel
