/*
 * Turns a list of configurations into running services. Repeats are dropped, the services are
 * created in stages so that each one receives its dependencies, and then all are started and
 * awaited together. The locator is touched only after that wait.
 */
#include "runtime/services/ServiceLocatorConfig.h"

#include "host/async/Combinators.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

namespace Vantrel {
namespace {

using Initializers = std::vector<std::shared_ptr<IServiceInitializer>>;
using Stopwatch = std::chrono::steady_clock;

// Compares pointers, so two separate configurations for the same interface both stay.
ServiceConfigs WithoutRepeats(const ServiceConfigs& configs) {
    ServiceConfigs distinct;
    for (const auto& config : configs) {
        if (std::ranges::find(distinct, config) == distinct.end()) {
            distinct.push_back(config);
        }
    }
    return distinct;
}

Initializers CreateInStages(ServiceConfigs left) {
    std::map<std::type_index, std::shared_ptr<IService>> created;
    const auto isWaiting = [&created](const auto& config) {
        return std::ranges::any_of(config->DependentServices(), [&](auto type) { return !created.contains(type); });
    };

    Initializers initializers;
    while (!left.empty()) {
        // Moves the configurations that can be built now to the back, both groups keeping their
        // order. If A needs B and B needs nothing, the first pass builds B and the second A.
        const auto stageBegin = std::stable_partition(left.begin(), left.end(), isWaiting);
        // Nothing can be built any more: the rest depend on each other or on a service that is not
        // listed.
        if (stageBegin == left.end()) {
            std::vector<std::string> names;
            for (const auto& config : left) {
                names.push_back(Host::FullTypeName(config->Service()));
            }
            throw Host::Error(fmt::format("Failed to initialize service: {}", fmt::join(names, " ")));
        }
        for (const auto& config : std::span(stageBegin, left.end())) {
            std::vector<std::shared_ptr<IService>> dependencies;
            // The order of `DependentServices` becomes the index that `CreateInitializer` passes
            // to `ServiceDependencies::At`.
            for (const std::type_index type : config->DependentServices()) {
                dependencies.push_back(created.at(type));
            }
            initializers.push_back(config->CreateInitializer(ServiceDependencies(std::move(dependencies))));
            // A `NullServiceInitializer` throws here, before any service has been started.
            created[config->Service()] = initializers.back()->Instance();
        }
        left.erase(stageBegin, left.end());
    }
    return initializers;
}

void LogElapsed(std::string_view message, Stopwatch::time_point start) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start);
    Host::Log::Info(fmt::format("{}: {}ms", message, elapsed.count()));
}

// Takes the pointer by value, so the coroutine keeps the initializer alive while it is suspended.
Task<> Start(std::shared_ptr<IServiceInitializer> initializer, Stopwatch::time_point start) {
    co_await initializer->Initialize();
    const IService& service = *initializer->Instance();
    LogElapsed("Initialize " + Host::FullTypeName(typeid(service)), start);
}

Task<> StartAndProvide(IServiceLocator* locator, ServiceConfigs configs) {
    const Initializers initializers = CreateInStages(WithoutRepeats(configs));
    const auto start = Stopwatch::now();
    std::vector<Task<>> starts;
    for (const auto& initializer : initializers) {
        starts.push_back(Start(initializer, start));
    }
    co_await Host::WhenAll(std::move(starts));
    LogElapsed("Initialize all services", start);
    for (const auto& initializer : initializers) {
        // Follows creation order, so a `ServiceLocator` releases dependents before what they
        // depend on.
        locator->Provide(initializer->Instance());
    }
}

} // namespace

ServiceConfigs ScriptablePlatformServiceLocatorConfig::Configs() const {
    const auto config = CurrentConfig();
    if (!config) {
        throw Host::ArgumentNullError("defaultConfig");
    }
    return config->Configs();
}

Task<> ProvideWith(IServiceLocator& locator, const IServiceLocatorConfig& config) {
    // The list is read before the coroutine begins, so the task does not refer to `config`.
    return StartAndProvide(&locator, config.Configs());
}

} // namespace Vantrel
