#pragma once

#include "runtime/core/Vocabulary.h"

#include <functional>
#include <type_traits>

namespace Vantrel {

/// Waits for a task, but no longer than `timeOut` seconds of game time, and calls the callback of
/// whichever came first; either may be empty. The task runs on after a time-out, and its result is dropped.
Task<> AddTimeOut(Task<> task, float timeOut, std::function<void()> onTimeOut = {},
                  std::function<void()> onCompleted = {});

template <class T>
    requires(!std::is_void_v<T>)
Task<> AddTimeOut(Task<T> task, float timeOut, std::function<void()> onTimeOut = {},
                  std::type_identity_t<std::function<void(T)>> onCompleted = {}) {
    const auto withoutResult = [](Task<T> awaited) -> Task<> { co_await awaited; };
    return AddTimeOut(withoutResult(task), timeOut, std::move(onTimeOut), [task, onCompleted = std::move(onCompleted)] {
        if (onCompleted) {
            onCompleted(task.Result());
        }
    });
}

} // namespace Vantrel
