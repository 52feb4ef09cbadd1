#include "runtime/combat/Activator.h"

namespace Vantrel {

void CooldownActivator::Begin(IActivatorListener& listener) {
    _listener = &listener;
    if (!std::exchange(_isActive, true) && _canFire) {
        Activate().Detach();
    }
}

void CooldownActivator::End() {
    _listener = nullptr;
    _isActive = false;
}

void CooldownActivator::ProcessUpdate(float delta) {
    _scheduleManager.ProcessUpdate(_speedStats->Value() * delta);
}

Task<> CooldownActivator::Activate() {
    if (!_isActive) {
        co_return;
    }
    _canFire = false;
    if (_listener) {
        co_await _listener->OnActivate();
    }
    _scheduleManager.ScheduleOnce(_cooldown, [this](IScheduleEntry&) {
        _canFire = true;
        Activate().Detach();
    });
}

} // namespace Vantrel
