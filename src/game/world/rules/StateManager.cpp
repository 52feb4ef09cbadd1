/*
 * Runs actions and stacks what undoes them, and guards the level's end with one flag that
 * `Complete` and `Fail` set and `Revive` and `ResetState` clear.
 */
#include "game/world/rules/StateManager.h"

namespace App {

void DefaultStateManager::ResetState() {
    _actions.clear();
    _isEnded = false;
}

bool DefaultStateManager::Push(const IAction& action) {
    std::unique_ptr<IAction> undo = action.Process(_serviceLocator);
    if (!undo) {
        return false;
    }
    if (!dynamic_cast<const EmptyAction*>(undo.get())) {
        _actions.push_back(std::move(undo));
    }
    return true;
}

bool DefaultStateManager::Pop() {
    if (_actions.empty()) {
        return false;
    }
    // Off the stack before it runs, so an undo that pushes finds it in order; its result is
    // dropped, so nothing can redo.
    const std::unique_ptr<IAction> undo = std::move(_actions.back());
    _actions.pop_back();
    undo->Process(_serviceLocator);
    return true;
}

void DefaultStateManager::Complete() {
    if (!std::exchange(_isEnded, true)) {
        DispatchEvent(&StateObserver::Completed);
    }
}

void DefaultStateManager::Fail(FailReason reason) {
    if (!_isEnded) {
        _characterManager->Pop();
        // Set before the dispatch, so an observer that calls `Complete` changes nothing.
        _isEnded = true;
        DispatchEvent(&StateObserver::Failed, reason);
    }
}

void DefaultStateManager::Revive() {
    if (std::exchange(_isEnded, false)) {
        _characterManager->Revive();
    }
}

} // namespace App
