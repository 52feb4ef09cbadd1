#pragma once

#include "host/core/Log.h"

#include <utility>

namespace Host {

/// Clean-up that runs however its scope ends: by a return, by an error, or with a coroutine that is freed.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ~ScopeExit() { Guarded(_action); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action _action;
};

} // namespace Host
