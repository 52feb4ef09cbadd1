#pragma once

#include "host/async/TaskState.h"

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

namespace Host {

/// The result of a coroutine or of a `CompletionSource`. Copies share it, and any number may await it.
///
/// A coroutine starts at once, runs to its first wait, and is resumed inside the call that completes what
/// it waits for. It belongs to the object it is a member of (or that its first parameter refers to), and
/// otherwise to the application. When its owner expires, or what it waits for can no longer come, it is
/// freed without being resumed; only its destructors run. An error that nobody awaits is logged.
template <class T = void>
class [[nodiscard]] Task {
public:
    class promise_type;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    /// It has completed or failed.
    bool IsDone() const { return _state->IsDone(); }

    /// The value of a task that is done; raises its error if it failed.
    T Result() const { return _state->Result(); }

    /// Says that the flow is meant to run on by itself.
    void Detach() const {}

    auto operator co_await() const { return Detail::Awaiter<T>(_state); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <class T>
class Task<T>::promise_type final : public Detail::ReturningPromise<T> {
public:
    promise_type() : Detail::ReturningPromise<T>(nullptr) {}

    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : Detail::ReturningPromise<T>(Detail::AsOwner(first)) {}

    Task get_return_object() {
        this->SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
        return Task(this->State());
    }
};

/// The giving end of a task. The first outcome counts. Copies share the task; when the last one goes
/// without an outcome, the coroutines that await it are freed.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }

    /// Resumes the awaiters before it returns. False if there was an outcome already.
    template <class... Value>
    bool Complete(Value&&... value) const {
        // An awaiter may destroy this source.
        const auto state = _producer->state;
        return state->IsPending() && (state->SetValue(std::forward<Value>(value)...), state->Finish(), true);
    }

    bool Fail(std::exception_ptr error) const {
        const auto state = _producer->state;
        return state->IsPending() && (state->SetError(std::move(error)), state->Finish(), true);
    }

private:
    struct Producer {
        ~Producer() { state->Abandon(); }

        std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
    };

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

inline Task<> CompletedTask() {
    co_return;
}

template <class T>
Task<T> CompletedTask(T value) {
    co_return value;
}

template <class T = void, std::derived_from<std::exception> E>
Task<T> FailedTask(E error) {
    const CompletionSource<T> source;
    source.Fail(std::make_exception_ptr(std::move(error)));
    return source.GetTask();
}

/// Frees every suspended coroutine. The application calls it as it shuts down, while the services that
/// their destructors may touch are still there.
void FreeAllTasks();

} // namespace Host
