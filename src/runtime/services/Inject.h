#pragma once

#include "runtime/services/ServiceLocator.h"

namespace Vantrel {

/// An `Inject` member, as a locator sees it.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

    std::string_view Tag() const { return _tag; }
    virtual void Fill(const IServiceLocator& locator) = 0;

protected:
    explicit InjectionPoint(std::string_view tag) : _tag(tag) {}
    ~InjectionPoint() = default;

private:
    std::string_view _tag;
};

/// The base of a class with tagged `Inject` members.
class Injectable {
protected:
    Injectable() = default;
    ~Injectable() = default;

private:
    friend class IServiceLocator;
    template <class T>
    friend class Inject;

    std::vector<InjectionPoint*> _points;
};

/// A member that holds a service. Using it while the service is missing raises.
///
///     Inject<IAudioManager> _audioManager;               // from the global locator
///     Inject<IMapManager> _mapManager{*this, EntityTag}; // from whoever resolves that tag
template <class T>
class Inject final : private InjectionPoint {
public:
    /// A global service: taken now or, if it has not been provided yet, when it is first used.
    Inject() : InjectionPoint({}), _service(ServiceLocator::Instance().TryResolve<T>()) {}

    /// The tag must outlive the member; a literal does.
    Inject(Injectable& owner, std::string_view tag) : InjectionPoint(tag) { owner._points.push_back(this); }

    /// Null while the service is missing.
    const std::shared_ptr<T>& Get() const {
        if (!_service && Tag().empty()) {
            _service = ServiceLocator::Instance().TryResolve<T>();
        }
        return _service;
    }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) {
            RaiseMissingService(typeid(T));
        }
        return *_service;
    }
    T* operator->() const { return &**this; }

private:
    void Fill(const IServiceLocator& locator) override {
        if (auto service = locator.TryResolve<T>()) {
            _service = std::move(service);
        }
    }

    mutable std::shared_ptr<T> _service;
};

} // namespace Vantrel
