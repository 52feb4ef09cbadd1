/*
 * Demangles a type's name and writes its scopes with dots, so that `Host::Object` reads
 * `Host.Object`.
 */
#include "host/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Host {

std::string FullTypeName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled is used as it stands.
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

} // namespace Host
