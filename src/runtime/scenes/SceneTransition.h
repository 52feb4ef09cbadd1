/*
 * Defines the two awaitable steps that enclose a scene load, with one version that does nothing
 * and one that calls stored functions.
 */
#pragma once

#include "runtime/core/Vocabulary.h"

#include <functional>

namespace Vantrel {

/// Covers the screen before a scene load and uncovers it afterwards.
class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;

    virtual Task<> Begin() = 0;
    virtual Task<> End() = 0;
};

class NullSceneTransition final : public ISceneTransition {
public:
    Task<> Begin() override { return Host::CompletedTask(); }
    Task<> End() override { return Host::CompletedTask(); }
};

class ActionSceneTransition final : public ISceneTransition {
public:
    // Both functions must be set, as calling an empty `std::function` throws.
    ActionSceneTransition(std::function<Task<>()> begin, std::function<Task<>()> end)
        : _begin(std::move(begin)), _end(std::move(end)) {}

    Task<> Begin() override { return _begin(); }
    Task<> End() override { return _end(); }

private:
    std::function<Task<>()> _begin;
    std::function<Task<>()> _end;
};

struct ScriptableSceneTransitionConfig {
    virtual ~ScriptableSceneTransitionConfig() = default;

    // Hands a new transition to the caller, who owns it; the configuration is left unchanged.
    virtual std::unique_ptr<ISceneTransition> Create() const = 0;
};

} // namespace Vantrel
