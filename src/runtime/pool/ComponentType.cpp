/*
 * Turns type ids into readable names, for ComponentType::Name and for the error CheckedCast raises
 * when its dynamic_cast yields null.
 */
#include "runtime/pool/ComponentType.h"

#include "host/core/TypeName.h"

#include <fmt/core.h>

namespace Vantrel {

std::string ComponentType::Name() const {
    return Host::FullTypeName(_id);
}

void RaiseWrongComponent(const std::type_info& found, const std::type_info& wanted) {
    throw Host::InvalidCastError(fmt::format("{} is not a {}", Host::FullTypeName(found), Host::FullTypeName(wanted)));
}

} // namespace Vantrel
