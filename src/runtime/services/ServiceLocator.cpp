/*
 * Keeps services in a list ordered by when they were provided and finds them by name. An extension
 * looks in its own list before it asks the fallback, so a service provided to it hides the
 * fallback's of the same name.
 */
#include "runtime/services/ServiceLocator.h"

#include "host/core/TypeName.h"
#include "runtime/services/Inject.h"

namespace Vantrel {

void RaiseMissingService(const std::type_info& type) {
    throw Host::Error("Cannot find the requested service: " + Host::FullTypeName(type));
}

void IServiceLocator::ResolveInjection(Injectable& target, std::string_view tag) const {
    for (InjectionPoint* point : target._points) {
        if (point->Tag() == tag) {
            point->Fill(*this);
        }
    }
}

ServiceLocator::~ServiceLocator() {
    while (!_services.empty()) {
        // Taken off the list before it is released at the end of the pass, so its destructor no
        // longer finds it there.
        const auto youngest = std::move(_services.back());
        _services.pop_back();
    }
}

void ServiceLocator::Provide(std::shared_ptr<IService> service) {
    if (!service) {
        throw Host::ArgumentNullError("service");
    }
    // The qualified call searches this list alone, even in an extension. A null result erases
    // nothing, since null is refused above.
    const auto replaced = ServiceLocator::TryResolve(service->GetServiceName());
    std::erase(_services, replaced);
    _services.push_back(std::move(service));
}

std::shared_ptr<IService> ServiceLocator::TryResolve(std::string_view name) const {
    for (const auto& service : _services) {
        if (service->GetServiceName() == name) {
            return service;
        }
    }
    return nullptr;
}

std::shared_ptr<IService> ExtendServiceLocator::TryResolve(std::string_view name) const {
    const auto own = ServiceLocator::TryResolve(name);
    return own ? own : _fallbackServiceLocator.TryResolve(name);
}

std::unique_ptr<IServiceLocator> Extend(const IServiceLocator& locator) {
    return std::make_unique<ExtendServiceLocator>(locator);
}

} // namespace Vantrel
