/*
 * Turns analytics configurations into initializers that hold a manager and know how to start it.
 * The Firebase and host ones wrap a single built manager. The multi one merges its members'
 * service lists, later cuts the received services up in that same order, and joins the members'
 * managers behind one MultiAnalyticsManager.
 */
#include "runtime/analytics/AnalyticsConfigs.h"

#include "runtime/analytics/AnalyticsManager.h"

namespace Vantrel {
namespace {

using Initializers = std::vector<std::shared_ptr<IServiceInitializer>>;

// Takes both arguments by value, because a coroutine keeps its own copies across a co_await, while
// a reference could dangle once the caller has returned.
Task<> StartCombined(Initializers members, std::shared_ptr<IAnalyticsManager> combined) {
    std::vector<Task<>> starts;
    for (const auto& member : members) {
        starts.push_back(member->Initialize());
    }
    co_await Host::WhenAll(std::move(starts));
    co_await combined->Initialize(StartUpTimeOut);
}

// Keeps order and duplicates, since CreateInitializer finds each member's services by position:
// two Firebase members yield two IConsentManager entries.
template <class T>
std::vector<T> Concatenate(const auto& configs, std::vector<T> (IServiceConfig::*list)() const) {
    std::vector<T> all;
    for (const auto& config : configs) {
        std::ranges::move(std::invoke(list, *config), std::back_inserter(all));
    }
    return all;
}

} // namespace

std::unique_ptr<IServiceInitializer>
ScriptableFirebaseAnalyticsManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    return Initializing(FirebaseAnalyticsManager::Builder{services.At<IConsentManager>(0)}.Build(), StartUpTimeOut);
}

std::unique_ptr<IServiceInitializer>
ScriptableHostAnalyticsManagerConfig::CreateInitializer(const ServiceDependencies&) const {
    return Initializing(HostAnalyticsManager::Builder{}.Build(), StartUpTimeOut);
}

std::vector<std::type_index> ScriptableMultiAnalyticsManagerConfig::DependentServices() const {
    return Concatenate(configs, &IServiceConfig::DependentServices);
}

std::vector<std::string> ScriptableMultiAnalyticsManagerConfig::MissingPackages() const {
    return Concatenate(configs, &IServiceConfig::MissingPackages);
}

std::unique_ptr<IServiceInitializer>
ScriptableMultiAnalyticsManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    Initializers members;
    std::vector<std::shared_ptr<IAnalyticsManager>> managers;
    std::size_t first = 0;
    for (const auto& config : configs) {
        const std::size_t count = config->DependentServices().size();
        // Two Firebase members have a count of 1 each, so their slices are (0, 1) and (1, 1), and
        // each reads its consent manager at index 0 of its own slice.
        members.push_back(config->CreateInitializer(services.Slice(first, count)));
        managers.push_back(ServiceCast<IAnalyticsManager>(members.back()->Instance()));
        first += count;
    }
    const auto combined = std::make_shared<MultiAnalyticsManager>(std::move(managers));
    return std::make_unique<ServiceInitializer>(combined,
                                                [members, combined] { return StartCombined(members, combined); });
}

} // namespace Vantrel
