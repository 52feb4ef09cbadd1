#include "host/async/Combinators.h"

namespace Host {
namespace {

/// Completes the source when the task is the last of those still needed. An error that comes too late to
/// reach the source stays with this flow, and so is logged.
template <class T, class... Value>
Task<> Count(Task<> task, std::shared_ptr<std::size_t> needed, CompletionSource<T> source, Value... value) {
    try {
        co_await task;
    } catch (...) {
        if (!source.Fail(std::current_exception())) {
            throw;
        }
        co_return;
    }
    if (*needed > 0 && --*needed == 0) {
        source.Complete(value...);
    }
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        return CompletedTask();
    }
    const CompletionSource<> source;
    const auto needed = std::make_shared<std::size_t>(tasks.size());
    for (Task<>& task : tasks) {
        Count(std::move(task), needed, source).Detach();
    }
    return source.GetTask();
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    const CompletionSource<std::size_t> source;
    const auto needed = std::make_shared<std::size_t>(1);
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        Count(std::move(tasks[index]), needed, source, index).Detach();
    }
    return source.GetTask();
}

} // namespace Host
