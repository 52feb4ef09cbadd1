/*
 * Raises the error for a failed `ServiceCast`, naming the service's run-time class and the wanted
 * one.
 */
#include "runtime/services/Service.h"

#include "host/core/TypeName.h"

#include <fmt/core.h>

namespace Vantrel {

void RaiseWrongService(const IService& service, const std::type_info& wanted) {
    throw Host::InvalidCastError(
        fmt::format("{} is not a {}", Host::FullTypeName(typeid(service)), Host::FullTypeName(wanted)));
}

} // namespace Vantrel
