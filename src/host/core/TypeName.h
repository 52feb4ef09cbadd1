#pragma once

#include <string>
#include <typeindex>

namespace Host {

/// For messages only, never a key: "Vantrel.JsonDataManager".
std::string FullTypeName(std::type_index type);

} // namespace Host
