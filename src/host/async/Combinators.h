#pragma once

#include "host/async/Task.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Host {

/// Completes when all have; fails as soon as one does, while the others run on.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Gives the index of the first to complete, or fails with the first to fail. The others run on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

/// Work that the first caller starts and every caller awaits.
template <class T = void>
class SingleFlight {
public:
    template <class Start>
    Task<T> Run(Start start) {
        if (!_task) {
            // Set before the work starts, so that a call from inside it joins this run.
            const CompletionSource<T> source;
            _task = source.GetTask();
            Relay(source, std::move(start)).Detach();
        }
        return *_task;
    }

private:
    template <class Start>
    static Task<> Relay(CompletionSource<T> source, Start start) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await start();
                source.Complete();
            } else {
                source.Complete(co_await start());
            }
        } catch (...) {
            source.Fail(std::current_exception());
        }
    }

    std::optional<Task<T>> _task;
};

} // namespace Host
