/*
 * Moves control between coroutines and the tasks they await. Suspend queues a coroutine on the
 * awaited state; finishing that state resumes the queue in order, and abandoning it frees the
 * queue instead. Freeing a frame destroys its Promise, which abandons that coroutine's own task,
 * so the effect spreads to whoever awaits it.
 */
#include "host/async/TaskState.h"

#include "host/async/Task.h"
#include "host/core/Errors.h"
#include "host/core/Log.h"

namespace Host {
namespace {

IntrusiveList<Detail::Promise> coroutines;

} // namespace

void FreeAllTasks() {
    // Takes the front anew each time, since freeing one coroutine can free others in the list.
    while (Detail::Promise* promise = coroutines.PopFront()) {
        promise->Free();
    }
}

namespace Detail {

TaskStateBase::~TaskStateBase() {
    if (_error && !_isErrorSeen) {
        Log::Uncaught(_error);
    }
}

void TaskStateBase::Finish() {
    _status = Status::Done;
    // The waiter lies in the coroutine's frame and may be gone after Resume, so it is unlinked
    // first.
    while (const Waiter* waiter = _waiters.PopFront()) {
        waiter->promise->Resume();
    }
}

void TaskStateBase::Abandon() {
    if (!IsPending()) {
        return;
    }
    _status = Status::Abandoned;
    while (const Waiter* waiter = _waiters.PopFront()) {
        waiter->promise->Free();
    }
}

void TaskStateBase::RaiseUnlessCompleted() {
    if (!IsDone()) {
        throw InvalidOperationError("The task is not done");
    }
    if (_error) {
        _isErrorSeen = true;
        std::rethrow_exception(_error);
    }
}

Promise::Promise(const Object* owner, std::shared_ptr<TaskStateBase> state) : _state(std::move(state)), _owner(owner) {
    coroutines.PushBack(*this);
    if (owner) {
        _isDoomed = owner->IsExpired();
        owner->AddDependent(*this);
    }
}

Promise::~Promise() {
    // Finish has moved the state out by now, so only a coroutine freed early abandons its task.
    if (_state) {
        _state->Abandon();
    }
}

bool Promise::Suspend(TaskStateBase& awaited, Waiter& waiter) {
    if (awaited.IsDone() && !_isDoomed) {
        return false;
    }
    if (_isDoomed || !awaited.IsPending()) {
        _frame.destroy();
        return true;
    }
    _isSuspended = true;
    waiter.promise = this;
    awaited.AddWaiter(waiter);
    return true;
}

void Promise::Resume() {
    // While an owner expires, freeing one of its coroutines can complete what another of them awaits.
    if (_isDoomed || (_owner && _owner->IsExpired())) {
        Free();
        return;
    }
    _isSuspended = false;
    _frame.resume();
}

void Promise::Free() {
    _isDoomed = true;
    // Cleared before destroying, so that a second Free from the coroutine's own destructors does
    // nothing.
    if (std::exchange(_isSuspended, false)) {
        _frame.destroy();
    }
}

void Promise::Finish() {
    // The frame goes first, so that the coroutine's clean-up has run when its awaiters go on.
    const auto state = std::move(_state);
    _frame.destroy();
    state->Finish();
}

} // namespace Detail
} // namespace Host
