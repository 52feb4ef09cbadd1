/*
 * Builds the message texts; a named parameter is appended, as in "Bad size (parameter 'width')",
 * and an empty one leaves no trace.
 */
#include "host/core/Errors.h"

#include <fmt/core.h>

namespace Host {

ArgumentError::ArgumentError(std::string_view message, std::string_view parameter)
    : Error(parameter.empty() ? std::string(message) : fmt::format("{} (parameter '{}')", message, parameter)) {}

FileError::FileError(std::string_view file, std::string_view problem) : Error(fmt::format("{}: {}", file, problem)) {}

} // namespace Host
