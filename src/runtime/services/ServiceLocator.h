#pragma once

#include "runtime/services/Service.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel {

class Injectable;

[[noreturn]] void RaiseMissingService(const std::type_info& type);

/// Holds at most one service for each service name.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    /// Replaces the service of the same name.
    virtual void Provide(std::shared_ptr<IService> service) = 0;

    /// Null when there is none.
    virtual std::shared_ptr<IService> TryResolve(std::string_view name) const = 0;

    template <std::derived_from<IService> T>
    std::shared_ptr<T> TryResolve() const {
        return ServiceCast<T>(TryResolve(T::ServiceName));
    }

    /// Raises when there is none.
    template <std::derived_from<IService> T>
    std::shared_ptr<T> Resolve() const {
        auto service = TryResolve<T>();
        if (!service) {
            RaiseMissingService(typeid(T));
        }
        return service;
    }

    /// Fills the `Inject` members that carry the tag. One whose service is missing stays as it is.
    void ResolveInjection(Injectable& target, std::string_view tag) const;
};

class ServiceLocator : public IServiceLocator {
public:
    /// The global locator of this run.
    static ServiceLocator& Instance() { return Shared<ServiceLocator>(); }

    ServiceLocator() = default;
    /// Lets go of the youngest service first, since it may lean on the older ones.
    ~ServiceLocator() override;

    using IServiceLocator::TryResolve;
    void Provide(std::shared_ptr<IService> service) override;
    std::shared_ptr<IService> TryResolve(std::string_view name) const override;

private:
    std::vector<std::shared_ptr<IService>> _services;
};

/// A child scope: it keeps what is provided to it, and asks its fallback for the rest.
class ExtendServiceLocator final : public ServiceLocator {
public:
    explicit ExtendServiceLocator(const IServiceLocator& fallback) : _fallbackServiceLocator(fallback) {}

    using IServiceLocator::TryResolve;
    std::shared_ptr<IService> TryResolve(std::string_view name) const override;

private:
    const IServiceLocator& _fallbackServiceLocator;
};

/// The locator must outlive its extension.
std::unique_ptr<IServiceLocator> Extend(const IServiceLocator& locator);

} // namespace Vantrel
