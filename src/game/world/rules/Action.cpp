/*
 * Sets the hero's direction, or runs a list of actions in order, and reports through the returned
 * action whether anything was done and what can undo it.
 */
#include "game/world/rules/Action.h"

#include "game/world/rules/ICharacterManager.h"

namespace App {

std::unique_ptr<IAction> SetDirectionAction::Process(Vantrel::IServiceLocator& locator) const {
    const auto characterManager = locator.Resolve<ICharacterManager>();
    if (!characterManager->GetCharacter()) {
        return nullptr;
    }
    characterManager->SetDirection(_direction);
    // Counts as done, yet `Push` keeps nothing to undo it.
    return std::make_unique<EmptyAction>();
}

std::unique_ptr<IAction> CompositeAction::Process(Vantrel::IServiceLocator& locator) const {
    std::vector<std::unique_ptr<IAction>> results;
    for (const auto& action : _actions) {
        if (auto result = action->Process(locator)) {
            results.push_back(std::move(result));
        }
    }
    if (results.size() > 1) {
        return std::make_unique<CompositeAction>(std::move(results));
    }
    // A lone result goes back unwrapped; an empty list gives null.
    return results.empty() ? nullptr : std::move(results.front());
}

} // namespace App
