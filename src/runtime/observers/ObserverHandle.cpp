/*
 * Keeps the callbacks that undo registrations and sees that each runs at most once: moving,
 * merging and disposing all empty the list they take from.
 */
#include "runtime/observers/ObserverHandle.h"

#include <utility>

namespace Vantrel {

ObserverHandle::ObserverHandle(std::function<void()> rollback) : _rollbacks{std::move(rollback)} {}

ObserverHandle::ObserverHandle(ObserverHandle&& other) noexcept : _rollbacks(std::exchange(other._rollbacks, {})) {}

ObserverHandle& ObserverHandle::operator=(ObserverHandle&& other) noexcept {
    // Without this test, a move to itself would undo the handle's own registrations.
    if (this != &other) {
        Dispose();
        _rollbacks = std::exchange(other._rollbacks, {});
    }
    return *this;
}

ObserverHandle::~ObserverHandle() {
    Dispose();
}

ObserverHandle& ObserverHandle::Add(ObserverHandle other) {
    // `other` is left empty, so its destructor undoes nothing when this call ends.
    for (auto& rollback : std::exchange(other._rollbacks, {})) {
        _rollbacks.push_back(std::move(rollback));
    }
    return *this;
}

void ObserverHandle::Dispose() {
    // Taken out first: an observer may own this very handle.
    for (const auto& rollback : std::exchange(_rollbacks, {})) {
        rollback();
    }
}

} // namespace Vantrel
