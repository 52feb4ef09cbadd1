/*
 * Starts back ends and passes screens, events and ad revenue on to them. Each report goes to the
 * gate as a closure, and StartBackEnd answers that gate once the bridge has said whether it is
 * ready. Screens and global parameters are read when the call is made, so a report that waits
 * keeps the state it was made in. The multi manager fans calls out, and the builders pair a bridge
 * with a consent manager.
 */
#include "runtime/analytics/AnalyticsManager.h"

#include "host/core/Log.h"
#include "runtime/services/TimeOut.h"

namespace Vantrel {

Task<> BaseAnalyticsManager::Initialize(float timeOut) {
    return _initializer.Run([this, timeOut] { return Start(timeOut); });
}

Task<> BaseAnalyticsManager::Start(float timeOut) {
    // Consent is awaited outside AddTimeOut, so the time a player takes over it does not count
    // against `timeOut`.
    co_await _consentManager->Initialize();
    co_await AddTimeOut(StartBackEnd(), timeOut);
}

Task<> BaseAnalyticsManager::StartBackEnd() {
    bool isReady = false;
    try {
        isReady = co_await _bridge->Initialize();
    } catch (...) {
        // A bridge that throws leaves `isReady` false, and the gate still gets its answer.
        Host::Log::Uncaught(std::current_exception());
    }
    _gate.Answer(isReady);
}

void BaseAnalyticsManager::DisableAnalytics() {
    if (!std::exchange(_isDisabled, true)) {
        _bridge->SetEnabled(false);
    }
}

void BaseAnalyticsManager::PushScreen(const std::string& screenName) {
    _screens.push_back(screenName);
    LogCurrentScreen();
}

// After pushes of "home" and "shop", one pop logs "home", the next logs nullopt and returns true,
// and a third logs nothing and returns false.
bool BaseAnalyticsManager::PopScreen() {
    if (_screens.empty()) {
        return false;
    }
    _screens.pop_back();
    LogCurrentScreen();
    return true;
}

void BaseAnalyticsManager::LogCurrentScreen() {
    const auto name = _screens.empty() ? std::nullopt : std::optional(_screens.back());
    _gate.Pass([this, name] { _bridge->LogScreen(name); });
}

void BaseAnalyticsManager::SetParameter(const std::string& key, const AnalyticsValue& value) {
    if (std::holds_alternative<std::monostate>(value)) {
        _parameters.Erase(key);
    } else {
        _parameters[key] = value;
    }
}

void BaseAnalyticsManager::LogEvent(const std::string& name, AnalyticsParameters& parameters) {
    for (const auto& [key, value] : _parameters) {
        if (!parameters.Contains(key)) {
            parameters[key] = value;
        }
    }
    // Runs after the global parameters, so the caller's entry comes first, then a global "screen",
    // and the top of the stack last.
    if (!_screens.empty() && !parameters.Contains(ParameterScreen)) {
        parameters[ParameterScreen] = _screens.back();
    }
    _gate.Pass([this, name, parameters] { _bridge->LogEvent(name, parameters); });
}

void BaseAnalyticsManager::LogAdRevenue(const AdRevenue& revenue) {
    // Copies the global parameters now, as they may change before the gate lets the report
    // through. The screen is not added here.
    _gate.Pass([this, revenue, extra = _parameters] { _bridge->LogAdRevenue(revenue, extra); });
}

Task<> MultiAnalyticsManager::Initialize(float timeOut) {
    std::vector<Task<>> starts;
    for (const auto& item : _items) {
        starts.push_back(item->Initialize(timeOut));
    }
    return Host::WhenAll(std::move(starts));
}

bool MultiAnalyticsManager::PopScreen() {
    bool hasPopped = false;
    for (const auto& item : _items) {
        // The operator does not short-circuit, so each item pops even after an earlier one has
        // returned true.
        hasPopped |= item->PopScreen();
    }
    return hasPopped;
}

std::shared_ptr<IAnalyticsManager> HostAnalyticsManager::Builder::Build() const {
    return std::make_shared<BaseAnalyticsManager>(std::make_unique<HostAnalyticsBridge>(),
                                                  std::make_shared<NullConsentManager>());
}

std::shared_ptr<IAnalyticsManager> FirebaseAnalyticsManager::Builder::Build() const {
    return std::make_shared<BaseAnalyticsManager>(std::make_unique<FirebaseAnalyticsBridge>(),
                                                  consentManager ? consentManager
                                                                 : std::make_shared<NullConsentManager>());
}

} // namespace Vantrel
