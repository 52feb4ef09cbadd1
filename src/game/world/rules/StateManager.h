#pragma once

#include "game/world/rules/Action.h"
#include "game/world/rules/ICharacterManager.h"

namespace App {

enum class FailReason { Timeout, Killed, Fall };

constexpr auto NamesOf(FailReason) {
    return std::array{"Timeout", "Killed", "Fall"};
}

struct StateObserver {
    std::function<void()> CoinCollected;
    std::function<void()> Completed;
    std::function<void(FailReason reason)> Failed;
    std::function<void()> Revived;
};

/// Ends a level once: the first of completion and failure wins, until the next revive or reset.
class IStateManager : public ServiceAttribute<"App.IStateManager">, public Vantrel::IObserverManager<StateObserver> {
public:
    virtual void ResetState() = 0;
    /// Performs an action and keeps what undoes it. False if it could not be performed.
    virtual bool Push(const IAction& action) = 0;
    /// Undoes the last one. False if there was none.
    virtual bool Pop() = 0;
    virtual void Complete() = 0;
    /// The hero leaves the map before the observers hear of it.
    virtual void Fail(FailReason reason) = 0;
    virtual void Revive() = 0;
};

class DefaultStateManager final : public Vantrel::ObserverManager<StateObserver, IStateManager> {
public:
    DefaultStateManager(Vantrel::IServiceLocator& serviceLocator, std::shared_ptr<ICharacterManager> characterManager)
        : _serviceLocator(serviceLocator), _characterManager(std::move(characterManager)) {}

    void ResetState() override;
    bool Push(const IAction& action) override;
    bool Pop() override;
    void Complete() override;
    void Fail(FailReason reason) override;
    void Revive() override;

private:
    Vantrel::IServiceLocator& _serviceLocator;
    std::shared_ptr<ICharacterManager> _characterManager;
    std::vector<std::unique_ptr<IAction>> _actions;
    bool _isEnded = false;
};

} // namespace App
