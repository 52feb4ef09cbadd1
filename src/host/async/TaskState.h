#pragma once

#include "host/core/IntrusiveList.h"
#include "host/core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

/// The machinery under `Task`.
namespace Host::Detail {

class Promise;

/// A suspended coroutine's place in the queue of the task it awaits.
struct Waiter : ListLink<Waiter> {
    Promise* promise = nullptr;
};

class TaskStateBase {
public:
    bool IsPending() const { return _status == Status::Pending; }
    bool IsDone() const { return _status == Status::Done; }

    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void AddWaiter(Waiter& waiter) { _waiters.PushBack(waiter); }

    /// Resumes the waiters. The caller keeps the state alive meanwhile.
    void Finish();
    /// Frees the waiters of a task that is still pending. The caller keeps the state alive meanwhile.
    void Abandon();

protected:
    ~TaskStateBase();

    void RaiseUnlessCompleted();

private:
    enum class Status { Pending, Done, Abandoned };

    IntrusiveList<Waiter> _waiters;
    std::exception_ptr _error;
    Status _status = Status::Pending;
    bool _isErrorSeen = false;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    void SetValue(T value) { _value.emplace(std::move(value)); }

    /// A value that cannot be copied goes to the first who asks.
    T Result() {
        RaiseUnlessCompleted();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_value;
        } else {
            return std::move(*_value);
        }
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    void SetValue() {}
    void Result() { RaiseUnlessCompleted(); }
};

class Promise : public ListLink<Promise>, private Dependent {
public:
    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { promise->Finish(); }

        Promise* promise;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() const { _state->SetError(std::current_exception()); }

    /// False if the coroutine may go straight on. After true it may have been freed.
    bool Suspend(TaskStateBase& awaited, Waiter& waiter);
    void Resume();
    /// Frees the coroutine now or, if it is running, at its next wait.
    void Free();

protected:
    Promise(const Object* owner, std::shared_ptr<TaskStateBase> state);
    ~Promise();

    void SetFrame(std::coroutine_handle<> frame) { _frame = frame; }
    const std::shared_ptr<TaskStateBase>& StateBase() const { return _state; }

private:
    void OnOwnerExpired() override { Free(); }
    void Finish();

    std::shared_ptr<TaskStateBase> _state;
    std::coroutine_handle<> _frame;
    const Object* _owner;
    bool _isSuspended = false;
    bool _isDoomed = false;
};

template <class T>
class TypedPromise : public Promise {
protected:
    explicit TypedPromise(const Object* owner) : Promise(owner, std::make_shared<TaskState<T>>()) {}
    ~TypedPromise() = default;

    std::shared_ptr<TaskState<T>> State() const { return std::static_pointer_cast<TaskState<T>>(StateBase()); }
};

template <class T>
class ReturningPromise : public TypedPromise<T> {
public:
    void return_value(T value) { this->State()->SetValue(std::move(value)); }

protected:
    using TypedPromise<T>::TypedPromise;
    ~ReturningPromise() = default;
};

template <>
class ReturningPromise<void> : public TypedPromise<void> {
public:
    void return_void() {}

protected:
    using TypedPromise::TypedPromise;
    ~ReturningPromise() = default;
};

template <class T>
class Awaiter {
public:
    explicit Awaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    // Never ready, so that a coroutine whose owner went while it ran stops here too.
    bool await_ready() const noexcept { return false; }

    template <std::derived_from<Promise> P>
    bool await_suspend(std::coroutine_handle<P> frame) {
        return frame.promise().Suspend(*_state, _waiter);
    }

    T await_resume() { return _state->Result(); }

private:
    std::shared_ptr<TaskState<T>> _state;
    Waiter _waiter;
};

template <class T>
const Object* AsOwner(T& candidate) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Object*>(&candidate);
    } else {
        return nullptr;
    }
}

} // namespace Host::Detail
