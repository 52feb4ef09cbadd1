/*
 * Runs a loop of firing and recharging: an activation spends the charge, awaits the listener, then
 * schedules the entry that restores the charge and activates again.
 */
#include "runtime/combat/Activator.h"

namespace Vantrel {

void CooldownActivator::Begin(IActivatorListener& listener) {
    _listener = &listener;
    const auto* object = dynamic_cast<const Host::Object*>(&listener);
    _isListenerAlive = object ? object->AliveFlag() : nullptr;
    // A `Begin` that follows `End` within the cooldown does not fire here, because the pending
    // entry will.
    if (!std::exchange(_isActive, true) && _canFire) {
        Activate().Detach();
    }
}

void CooldownActivator::End() {
    _listener = nullptr;
    _isListenerAlive = nullptr;
    _isActive = false;
}

void CooldownActivator::ProcessUpdate(float delta) {
    // Time is scaled, not the cooldown: at speed 2, a cooldown of 3 ends after 1.5.
    _scheduleManager.ProcessUpdate(_speedStats->Value() * delta);
}

Task<> CooldownActivator::Activate() {
    if (!_isActive) {
        co_return;
    }
    _canFire = false;
    if (IActivatorListener* listener = Listener()) {
        co_await listener->OnActivate();
    }
    _scheduleManager.ScheduleOnce(_cooldown, [this](IScheduleEntry&) {
        _canFire = true;
        Activate().Detach();
    });
}

IActivatorListener* CooldownActivator::Listener() const {
    return !_isListenerAlive || *_isListenerAlive ? _listener : nullptr;
}

} // namespace Vantrel
