/*
 * Keeps the stacks of each effect, ends them by timer, by request or when there are too many, and
 * reports each step. Every way of ending a stack goes through `RemoveEntry`, which holds the order
 * of callbacks and bookkeeping. The configuration is called first, then the item's observers, then
 * the manager's. Those callbacks may call back into the item, so a stack is marked as ending
 * before they run and erased after them.
 */
#include "runtime/effects/EffectManager.h"

#include "host/core/ScopeExit.h"
#include "runtime/schedule/IScheduleManager.h"

#include <list>

namespace Vantrel {

class EffectItem final : public ObserverManager<EffectItemObserver, IEffectItem> {
public:
    EffectItem(std::shared_ptr<const IEffectItemConfig> config, EffectManager& effectManager,
               IScheduleManager& scheduleManager)
        : _config(std::move(config)), _effectManager(effectManager), _timers(ToManaged(scheduleManager)) {}

    const std::string& Id() const override { return _config->Id(); }
    int Count() const override { return static_cast<int>(_stacks.size()); }
    float Amount() const override { return _amount; }
    float Duration() const override { return IsEffective() ? _stacks.back().timer->Duration() : 0; }
    float ElapsedDuration() const override { return IsEffective() ? _stacks.back().timer->Elapsed() : 0; }
    bool IsEffective() const override { return !_stacks.empty(); }

    void Apply(float duration, int count, float amount) override {
        for (int index = 0; index < count; ++index) {
            AddEntry(duration, amount);
        }
    }

    void Stop(bool all) override {
        // `RemoveOldest` is false once no stack is left that is not already ending, which stops
        // the loop even when `Stop` is called from an end callback.
        while (RemoveOldest() && all) {
        }
    }

    void CancelTimers() { _timers->Clear(); }

private:
    struct Stack {
        IScheduleManager::Entry timer;
        float amount;
        /// It still counts while its end is reported, but a callback cannot end it a second time.
        bool isEnding = false;
    };
    using Stacks = std::list<Stack>;

    void AddEntry(float duration, float amount) {
        // The timer's callback keeps this iterator. A `std::list` leaves it valid while other
        // stacks come and go; a vector would not.
        const auto stack = _stacks.insert(_stacks.end(), {.amount = amount});
        // Set before the first report, because `Duration` and `ElapsedDuration` read the newest
        // stack's timer and observers may ask for them.
        stack->timer = _timers->ScheduleOnce(duration, [this, stack](IScheduleEntry&) { RemoveEntry(stack); });
        _amount += amount;

        const int count = Count();
        ReportCount(count, +1);
        _config->Begin(count, duration);
        DispatchEvent(&EffectItemObserver::OnBegin);
        _effectManager.DispatchEvent(&EffectManagerObserver::OnItemBegin, *this);
        // Stacks that are ending no longer use up room. With a maximum of 1, applying the effect
        // from its own end callback leaves two in the list but only one that counts, so the new
        // one is kept.
        if (std::ranges::count(_stacks, false, &Stack::isEnding) > _config->MaxCount()) {
            RemoveOldest();
        }
    }

    bool RemoveOldest() {
        const auto oldest = std::ranges::find(_stacks, false, &Stack::isEnding);
        // The comma turns the void call into true, so the result says whether a stack was ended.
        return oldest != _stacks.end() && (RemoveEntry(oldest), true);
    }

    void RemoveEntry(Stacks::iterator stack) {
        // Taken before the removal, so the reports include the leaving stack. With three stacks,
        // `End` gets 3 and `OnCountChanged` gets 3 and -1.
        const int count = Count();
        stack->isEnding = true;
        // A stack that is stopped early must not be ended again by its timer, whose iterator would
        // by then be dangling.
        stack->timer->Clear();
        {
            // Runs on leaving the block, even if a callback throws, so no stack stays marked as
            // ending forever. Until then `Count` and `Amount` still include it.
            const Host::ScopeExit remove([&] {
                _amount -= stack->amount;
                _stacks.erase(stack);
            });
            _config->End(count);
            DispatchEvent(&EffectItemObserver::OnEnd);
            _effectManager.DispatchEvent(&EffectManagerObserver::OnItemEnd, *this);
        }
        // Comes after the erasure, unlike the report in `AddEntry`: an observer that asks `Count`
        // here already finds the stack gone.
        ReportCount(count, -1);
    }

    void ReportCount(int count, int change) {
        DispatchEvent(&EffectItemObserver::OnCountChanged, count, change);
        _effectManager.DispatchEvent(&EffectManagerObserver::OnItemCountChanged, *this, count, change);
    }

    std::shared_ptr<const IEffectItemConfig> _config;
    EffectManager& _effectManager;
    std::unique_ptr<IScheduleManager> _timers;
    /// Oldest first.
    Stacks _stacks;
    float _amount = 0;
};

EffectManager::EffectManager(std::shared_ptr<IScheduleManager> scheduleManager,
                             const std::vector<std::shared_ptr<const IEffectItemConfig>>& configs)
    : _scheduleManager(std::move(scheduleManager)) {
    for (const auto& config : configs) {
        if (GetItem(config->Id())) {
            throw Host::ArgumentError("There are two effects with the id " + config->Id());
        }
        _items.push_back(std::make_unique<EffectItem>(config, *this, *_scheduleManager));
    }
}

// Defined here because `EffectItem` is incomplete in the header, and destroying a
// `std::unique_ptr` needs the whole type.
EffectManager::~EffectManager() = default;

IEffectItem* EffectManager::GetItem(const std::string& id) {
    const auto found = std::ranges::find(_items, id, &EffectItem::Id);
    return found == _items.end() ? nullptr : found->get();
}

void EffectManager::StopAll() {
    // The items are fixed after construction, so callbacks run by `Stop` cannot upset this loop.
    for (const auto& item : _items) {
        item->Stop(true);
    }
}

void EffectManager::Dispose() {
    std::ranges::for_each(_items, &EffectItem::CancelTimers);
}

MultiEffectManager::MultiEffectManager(std::vector<std::shared_ptr<IEffectManager>> managers)
    : _managers(std::move(managers)) {
    for (const auto& manager : _managers) {
        _handle.AddObserver(*manager, {.OnItemBegin = [this](IEffectItem& item) {
            DispatchEvent(&EffectManagerObserver::OnItemBegin, item);
        }});
    }
}

IEffectItem* MultiEffectManager::GetItem(const std::string& id) {
    for (const auto& manager : _managers) {
        if (IEffectItem* item = manager->GetItem(id)) {
            return item;
        }
    }
    return nullptr;
}

void MultiEffectManager::StopAll() {
    std::ranges::for_each(_managers, &IEffectManager::StopAll);
}

void MultiEffectManager::Dispose() {
    // Disposes of the combined managers themselves, which affects whoever else shares them.
    std::ranges::for_each(_managers, &IEffectManager::Dispose);
    _handle.Dispose();
}

std::shared_ptr<IEffectManager> Combine(std::shared_ptr<IEffectManager> manager,
                                        std::shared_ptr<IEffectManager> other) {
    return std::make_shared<MultiEffectManager>(std::vector{std::move(manager), std::move(other)});
}

} // namespace Vantrel
