/*
 * Holds the manager for one back end and the one that fans out to several, behind the same
 * interface, so callers need not know which they have. The single one keeps a screen stack and
 * global parameters, and completes events from them before its gate passes them to the bridge. The
 * multi one has no such state, as its items keep their own. The builders return wired managers
 * that still need a call to Initialize, because the gate is answered only from there.
 */
#pragma once

#include "host/async/Combinators.h"
#include "runtime/analytics/AnalyticsBridge.h"
#include "runtime/consent/ConsentManager.h"
#include "runtime/services/BackEndGate.h"

namespace Vantrel {

/// Stands in front of one back end, and keeps what is reported until that is ready.
class BaseAnalyticsManager final : public IAnalyticsManager {
public:
    static constexpr auto ParameterScreen = "screen";

    BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge, std::shared_ptr<IConsentManager> consentManager)
        : _bridge(std::move(bridge)), _consentManager(std::move(consentManager)) {}

    Task<> Initialize(float timeOut) override;
    void DisableAnalytics() override;
    void PushScreen(const std::string& screenName) override;
    bool PopScreen() override;
    void SetParameter(const std::string& key, const AnalyticsValue& value) override;
    void LogEvent(const std::string& name, AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    Task<> Start(float timeOut);
    Task<> StartBackEnd();
    void LogCurrentScreen();

    std::unique_ptr<IAnalyticsBridge> _bridge;
    // Not null, since Start dereferences it; the builders put in a NullConsentManager when there
    // is no consent step.
    std::shared_ptr<IConsentManager> _consentManager;
    BackEndGate _gate;
    // Holds no empty values: SetParameter erases the key instead.
    AnalyticsParameters _parameters;
    // The last entry is the current screen. The same name may be on the stack more than once.
    std::vector<std::string> _screens;
    Host::SingleFlight<> _initializer;
    bool _isDisabled = false;
};

/// Passes every call on to each of its items, in order.
class MultiAnalyticsManager final : public IAnalyticsManager {
public:
    explicit MultiAnalyticsManager(std::vector<std::shared_ptr<IAnalyticsManager>> items) : _items(std::move(items)) {}

    Task<> Initialize(float timeOut) override;
    void DisableAnalytics() override { CallEach(&IAnalyticsManager::DisableAnalytics); }
    void PushScreen(const std::string& screenName) override { CallEach(&IAnalyticsManager::PushScreen, screenName); }
    bool PopScreen() override;
    void SetParameter(const std::string& key, const AnalyticsValue& value) override {
        CallEach(&IAnalyticsManager::SetParameter, key, value);
    }
    // The items share one `parameters` object, so what the first fills in counts as the caller's
    // own for the next.
    void LogEvent(const std::string& name, AnalyticsParameters& parameters) override {
        CallEach(&IAnalyticsManager::LogEvent, name, parameters);
    }
    void LogAdRevenue(const AdRevenue& revenue) override { CallEach(&IAnalyticsManager::LogAdRevenue, revenue); }

private:
    // The arguments are bound as lvalues and not forwarded, because a move into the first item
    // would leave emptied values for the rest.
    template <class Method, class... Arguments>
    void CallEach(Method method, Arguments&... arguments) {
        for (const auto& item : _items) {
            std::invoke(method, *item, arguments...);
        }
    }

    std::vector<std::shared_ptr<IAnalyticsManager>> _items;
};

namespace HostAnalyticsManager {
struct Builder {
    std::shared_ptr<IAnalyticsManager> Build() const;
};
} // namespace HostAnalyticsManager

namespace FirebaseAnalyticsManager {
struct Builder {
    std::shared_ptr<IAnalyticsManager> Build() const;

    /// Null for no consent step.
    std::shared_ptr<IConsentManager> consentManager;
};
} // namespace FirebaseAnalyticsManager

} // namespace Vantrel
