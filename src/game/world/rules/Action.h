#pragma once

#include "game/common/Vocabulary.h"

namespace App {

/// Something done to a level that can be undone.
class IAction {
public:
    virtual ~IAction() = default;

    /// Gives the action that undoes it; an `EmptyAction` when there is nothing to undo, and null when it
    /// could not be done.
    virtual std::unique_ptr<IAction> Process(Vantrel::IServiceLocator& locator) const = 0;
};

struct EmptyAction final : IAction {
    std::unique_ptr<IAction> Process(Vantrel::IServiceLocator&) const override {
        return std::make_unique<EmptyAction>();
    }
};

class SetDirectionAction final : public IAction {
public:
    explicit SetDirectionAction(Vector2 direction) : _direction(direction) {}

    std::unique_ptr<IAction> Process(Vantrel::IServiceLocator& locator) const override;

private:
    Vector2 _direction;
};

class CompositeAction final : public IAction {
public:
    explicit CompositeAction(std::vector<std::unique_ptr<IAction>> actions) : _actions(std::move(actions)) {}

    std::unique_ptr<IAction> Process(Vantrel::IServiceLocator& locator) const override;

private:
    std::vector<std::unique_ptr<IAction>> _actions;
};

} // namespace App
