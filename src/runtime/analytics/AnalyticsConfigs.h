/*
 * Describes the analytics services that can be configured: what each depends on, which packages it
 * lacks and how its initializer is made. DependentServices and CreateInitializer work as a pair,
 * the second reading services at the positions where the first lists them. Configurations whose
 * package is absent share a base that hands out a NullServiceInitializer instead of building a
 * manager.
 */
#pragma once

#include "runtime/analytics/IAnalyticsManager.h"
#include "runtime/consent/ConsentManager.h"

namespace Vantrel {

using ScriptableAnalyticsManagerConfig = ScriptableServiceConfig<IAnalyticsManager>;

struct ScriptableFirebaseAnalyticsManagerConfig final : ScriptableAnalyticsManagerConfig {
    std::vector<std::type_index> DependentServices() const override { return {typeid(IConsentManager)}; }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;
};

struct ScriptableHostAnalyticsManagerConfig final : ScriptableAnalyticsManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;
};

/// Reports to all of its members.
struct ScriptableMultiAnalyticsManagerConfig final : ScriptableAnalyticsManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    // Must hold no null, as the overrides dereference each entry. The order decides which slice of
    // the services a member gets and when its manager is called.
    std::vector<std::shared_ptr<const ScriptableAnalyticsManagerConfig>> configs;
};

/// For an attribution service, whose package this build lacks.
struct ScriptableAttributionConfig : ScriptableAnalyticsManagerConfig {
    // The entry still takes one place in a multi configuration's service list, although
    // CreateInitializer ignores it.
    std::vector<std::type_index> DependentServices() const final { return {typeid(IConsentManager)}; }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const final {
        // The call is virtual, so the package list of the derived configuration reaches the
        // initializer.
        return std::make_unique<NullServiceInitializer>(MissingPackages());
    }
};

struct ScriptableAppsFlyerAnalyticsManagerConfig final : ScriptableAttributionConfig {
    std::vector<std::string> MissingPackages() const override { return {"com.vantrel.appsflyer"}; }

    std::string devKey;
    std::string appId;
    bool isDebug = false;
};

struct ScriptableKochavaAnalyticsManagerConfig final : ScriptableAttributionConfig {
    std::vector<std::string> MissingPackages() const override { return {"com.vantrel.kochava"}; }

    std::string androidGuid;
    std::string iosGuid;
};

} // namespace Vantrel
