#pragma once

#include "runtime/observers/ObserverManager.h"

namespace Vantrel {

/// Several managers of one kind of observer, seen as one. They must outlive it.
template <class T, std::derived_from<IObserverManager<T>> Interface = IObserverManager<T>>
class MultiObserverManager : public Interface {
public:
    explicit MultiObserverManager(std::vector<IObserverManager<T>*> items) : _items(std::move(items)) {}

    ObserverHandle AddSharedObserver(std::shared_ptr<const T> observer) final {
        ObserverHandle handle;
        for (IObserverManager<T>* item : _items) {
            handle.Add(item->AddSharedObserver(observer));
        }
        return handle;
    }

protected:
    void VisitObservers(FunctionRef<void(const T&)> visit) final {
        for (IObserverManager<T>* item : _items) {
            item->DispatchEvent(visit);
        }
    }

private:
    std::vector<IObserverManager<T>*> _items;
};

/// The managers of two kinds of observer, seen as one; each kind goes to its own.
template <class T1, class T2>
class PairObserverManager : public MultiObserverManager<T1>, public MultiObserverManager<T2> {
public:
    PairObserverManager(IObserverManager<T1>& item1, IObserverManager<T2>& item2)
        : MultiObserverManager<T1>({&item1}), MultiObserverManager<T2>({&item2}) {}

    ObserverHandle AddObserver(T1 observer) { return IObserverManager<T1>::AddObserver(std::move(observer)); }
    ObserverHandle AddObserver(T2 observer) { return IObserverManager<T2>::AddObserver(std::move(observer)); }
    void DispatchEvent(FunctionRef<void(const T1&)> dispatcher) { IObserverManager<T1>::DispatchEvent(dispatcher); }
    void DispatchEvent(FunctionRef<void(const T2&)> dispatcher) { IObserverManager<T2>::DispatchEvent(dispatcher); }
};

} // namespace Vantrel
