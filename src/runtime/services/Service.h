#pragma once

#include "runtime/core/Vocabulary.h"

#include <algorithm>
#include <concepts>
#include <string_view>

namespace Vantrel {

/// Whatever a locator can hold. Being an object, a service owns its coroutines.
class IService : public Host::Object {
public:
    virtual std::string_view GetServiceName() const = 0;
};

template <std::size_t Size>
struct NameLiteral {
    constexpr NameLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size]{};
};

/// Marks a service interface with the name under which a locator keeps it and its implementations:
/// `class IDataManager : public ServiceAttribute<"Vantrel.IDataManager">`.
template <NameLiteral Name>
class ServiceAttribute : public IService {
public:
    static constexpr std::string_view ServiceName = Name.text;

    std::string_view GetServiceName() const final { return ServiceName; }
};

[[noreturn]] void RaiseWrongService(const IService& service, const std::type_info& wanted);

/// Null stays null; a service of another class raises an `InvalidCastError`.
template <std::derived_from<IService> T>
std::shared_ptr<T> ServiceCast(const std::shared_ptr<IService>& service) {
    auto converted = std::dynamic_pointer_cast<T>(service);
    if (service && !converted) {
        RaiseWrongService(*service, typeid(T));
    }
    return converted;
}

} // namespace Vantrel
