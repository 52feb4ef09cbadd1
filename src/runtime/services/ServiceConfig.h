#pragma once

#include "runtime/services/Service.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Vantrel {

/// A service that has been created but not started.
class IServiceInitializer {
public:
    virtual ~IServiceInitializer() = default;

    virtual std::shared_ptr<IService> Instance() const = 0;
    virtual Task<> Initialize() = 0;
};

class ServiceInitializer final : public IServiceInitializer {
public:
    /// Without a function there is nothing to start.
    explicit ServiceInitializer(std::shared_ptr<IService> instance, std::function<Task<>()> initializer = {});

    std::shared_ptr<IService> Instance() const override { return _instance; }
    Task<> Initialize() override;

private:
    std::shared_ptr<IService> _instance;
    std::function<Task<>()> _initializer;
};

/// Seconds that start-up waits for a service whose back end may be slow.
constexpr float StartUpTimeOut = 1;

/// An initializer that starts the service through its own `Initialize`, with these arguments.
template <class Service, class... Arguments>
std::unique_ptr<IServiceInitializer> Initializing(std::shared_ptr<Service> service, Arguments... arguments) {
    return std::make_unique<ServiceInitializer>(service, [=] { return service->Initialize(arguments...); });
}

/// Stands for a service that this build cannot make; any use of it fails.
class NullServiceInitializer final : public IServiceInitializer {
public:
    explicit NullServiceInitializer(const std::vector<std::string>& missingPackages);

    std::shared_ptr<IService> Instance() const override;
    Task<> Initialize() override;

private:
    std::string _message;
};

/// The services that a configuration asked for, in the order it asked: created, but not yet started.
class ServiceDependencies {
public:
    explicit ServiceDependencies(std::vector<std::shared_ptr<IService>> services = {})
        : _services(std::move(services)) {}

    template <class T>
    std::shared_ptr<T> At(std::size_t index) const {
        return ServiceCast<T>(_services.at(index));
    }

    /// The share of a configuration that another one wraps.
    ServiceDependencies Slice(std::size_t first, std::size_t count) const;

private:
    std::vector<std::shared_ptr<IService>> _services;
};

/// Says how to build one service.
class IServiceConfig {
public:
    virtual ~IServiceConfig() = default;

    /// The interface that others name to depend on this service.
    virtual std::type_index Service() const = 0;
    virtual std::vector<std::type_index> DependentServices() const { return {}; }
    /// What this configuration needs and the build lacks.
    virtual std::vector<std::string> MissingPackages() const { return {}; }
    virtual std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const = 0;
};

/// The family of configuration assets that build an `Interface`.
template <class Interface>
class ScriptableServiceConfig : public IServiceConfig {
public:
    std::type_index Service() const final { return typeid(Interface); }
};

} // namespace Vantrel
