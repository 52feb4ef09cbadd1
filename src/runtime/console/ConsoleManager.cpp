/*
 * Makes console commands, each a description and a function that returns a task. Plain actions are
 * wrapped to return a completed task, so the dialog can run quick and slow commands alike.
 */
#include "runtime/console/ConsoleManager.h"

#include "runtime/ads/IAdsManager.h"
#include "runtime/levels/LevelManager.h"
#include "runtime/services/Inject.h"
#include "runtime/store/IStoreManager.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

// The action runs before the task exists, so its exception leaves the call directly.
std::function<Task<>()> AtOnce(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        return Host::CompletedTask();
    };
}

} // namespace

void AddCommand(IConsoleManager& manager, std::string description, std::function<void()> action) {
    manager.AddCommand(std::move(description), AtOnce(std::move(action)));
}

ConsoleCommand ConsoleCommandConfigAddBalance(const std::string& itemId, int amount) {
    // The arguments are numbered: 100 of "gold" reads "Add 100 gold".
    return {fmt::format("Add {0} {1}", amount, itemId),
            AtOnce([itemId, amount] { Inject<IStoreManager>()->AddBalance(itemId, amount); })};
}

ConsoleCommand ConsoleCommandConfigOpenInspector() {
    return {"Open ad inspector", [] { return Inject<IAdsManager>()->OpenInspector(); }};
}

ConsoleCommand ConsoleCommandConfigRemoveAds() {
    return {"Remove ads", AtOnce([] { Inject<IAdsManager>()->DisableAds(); })};
}

ConsoleCommand ConsoleCommandConfigUnlockLevels(const ScriptableLevelModeConfig& mode) {
    // Copies the name and last level now, so the command does not depend on the config's lifetime.
    return {"Unlock all " + mode.mode + " levels", AtOnce([id = mode.mode, last = mode.MaxLevel()] {
                Inject<ILevelManager>()->GetMode(id)->UnlockLevels(last);
            })};
}

} // namespace Vantrel
