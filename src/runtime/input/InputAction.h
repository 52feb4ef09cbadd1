/*
 * Joins an interaction to a callback behind one update call, so that a caller can step a mixed
 * list of actions without knowing their value types. `Poll` reads the value after each update,
 * while `Then` leaves it to the interaction to call back from within its own update.
 */
#pragma once

#include "runtime/input/InputInteraction.h"

namespace Vantrel {

/// An interaction bound to a callback, to be run once a fixed step.
class IInputAction {
public:
    virtual ~IInputAction() = default;

    virtual void ProcessUpdate(float delta) = 0;
};

using InputActions = std::vector<std::shared_ptr<IInputAction>>;

template <class T>
class ValueInputAction final : public IInputAction {
public:
    ValueInputAction(Interaction<T> interaction, std::function<void(T)> action)
        : _interaction(std::move(interaction)), _action(std::move(action)) {}

    // The update comes first, so the callback gets this step's value and not the previous one.
    void ProcessUpdate(float delta) override {
        _interaction->ProcessUpdate(delta);
        _action(_interaction->Value());
    }

private:
    Interaction<T> _interaction;
    std::function<void(T)> _action;
};

template <class T>
class ButtonInputAction final : public IInputAction {
public:
    ButtonInputAction(Interaction<T> interaction, std::function<void(T)> action)
        : _interaction(std::move(interaction)) {
        // The interaction must not be null. This object owns it, so no handle is kept to remove
        // the callback earlier.
        _interaction->AddObserver({std::move(action)}).Detach();
    }

    // With a `MultiInteraction`, the callback can run more than once in a step, as each member
    // performs separately.
    void ProcessUpdate(float delta) override { _interaction->ProcessUpdate(delta); }

private:
    Interaction<T> _interaction;
};

/// Calls back every step with the current value.
template <class T>
std::shared_ptr<IInputAction> Poll(Interaction<T> interaction, std::type_identity_t<std::function<void(T)>> action) {
    return std::make_shared<ValueInputAction<T>>(std::move(interaction), std::move(action));
}

/// Calls back each time the interaction is performed.
template <class T>
std::shared_ptr<IInputAction> Then(Interaction<T> interaction, std::type_identity_t<std::function<void(T)>> action) {
    return std::make_shared<ButtonInputAction<T>>(std::move(interaction), std::move(action));
}

} // namespace Vantrel
