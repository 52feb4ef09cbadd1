#pragma once

#include "runtime/core/FunctionRef.h"
#include "runtime/observers/ObserverHandle.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vantrel {

/// Reports events to observers: plain structs of optional callbacks.
///
///     _handle.AddObserver(*_stateManager, {.Completed = [this] { OnCompleted(); }});
///     DispatchEvent(&StateObserver::Failed, reason);
template <class T>
class IObserverManager {
public:
    virtual ~IObserverManager() = default;

    template <std::derived_from<T> Observer = T>
    ObserverHandle AddObserver(Observer observer) {
        return AddSharedObserver(std::make_shared<const Observer>(std::move(observer)));
    }

    virtual ObserverHandle AddSharedObserver(std::shared_ptr<const T> observer) = 0;

    /// Visits the observers that are registered when the call begins, in the order they were added.
    void DispatchEvent(FunctionRef<void(const T&)> dispatcher) { VisitObservers(dispatcher); }

    /// Calls one callback on every observer that has it. It may belong to a class derived from `T`, if `T`
    /// is polymorphic; the other observers are then skipped.
    template <class Observer, class... Parameters, class... Arguments>
    void DispatchEvent(std::function<void(Parameters...)> Observer::* callback, Arguments&&... arguments) {
        VisitObservers([&](const T& candidate) {
            const auto* observer = dynamic_cast<const Observer*>(&candidate);
            if (observer && observer->*callback) {
                (observer->*callback)(arguments...);
            }
        });
    }

protected:
    virtual void VisitObservers(FunctionRef<void(const T&)> visit) = 0;
};

/// Keeps the observers. A manager behind an interface of its own names that as the second argument:
/// `class StoreManager : public ObserverManager<StoreManagerObserver, IStoreManager>`.
template <class T, std::derived_from<IObserverManager<T>> Interface = IObserverManager<T>>
class ObserverManager : public Interface {
public:
    ObserverHandle AddSharedObserver(std::shared_ptr<const T> observer) final {
        const std::int64_t id = _counter++;
        Edit(*_current, [&](Entries& entries) { entries.push_back({id, std::move(observer)}); });
        return ObserverHandle([id, weakCurrent = std::weak_ptr(_current)] {
            if (const auto current = weakCurrent.lock()) {
                Edit(*current,
                     [id](Entries& entries) { std::erase_if(entries, [id](auto& e) { return e.id == id; }); });
            }
        });
    }

protected:
    void VisitObservers(FunctionRef<void(const T&)> visit) final {
        if (const Snapshot snapshot = *_current) {
            for (const Entry& entry : *snapshot) {
                visit(*entry.observer);
            }
        }
    }

private:
    struct Entry {
        std::int64_t id;
        std::shared_ptr<const T> observer;
    };
    using Entries = std::vector<Entry>;
    using Snapshot = std::shared_ptr<const Entries>;

    // A change replaces the list, so that a dispatch needs no copy.
    static void Edit(Snapshot& snapshot, FunctionRef<void(Entries&)> change) {
        Entries entries = snapshot ? *snapshot : Entries{};
        change(entries);
        snapshot = std::make_shared<const Entries>(std::move(entries));
    }

    std::shared_ptr<Snapshot> _current = std::make_shared<Snapshot>();
    std::int64_t _counter = 0;
};

} // namespace Vantrel
