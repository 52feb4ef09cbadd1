#pragma once

#include <functional>
#include <vector>

namespace Vantrel {

template <class T>
class IObserverManager;

/// Any number of observer registrations, which are undone when the handle is disposed or destroyed. It
/// may outlive their managers.
class [[nodiscard]] ObserverHandle {
public:
    ObserverHandle() = default;
    explicit ObserverHandle(std::function<void()> rollback);
    ObserverHandle(ObserverHandle&& other) noexcept;
    ObserverHandle& operator=(ObserverHandle&& other) noexcept;
    ~ObserverHandle();

    template <class T, class Observer = T>
    ObserverHandle& AddObserver(IObserverManager<T>& manager, Observer observer) {
        return Add(manager.AddObserver(std::move(observer)));
    }

    /// Takes over another handle's registrations.
    ObserverHandle& Add(ObserverHandle other);

    /// Undoes the registrations in the order they were made. The handle can then be used again.
    void Dispose();

    /// Leaves the registrations in place for as long as their managers live.
    void Detach() { _rollbacks.clear(); }

private:
    std::vector<std::function<void()>> _rollbacks;
};

} // namespace Vantrel
