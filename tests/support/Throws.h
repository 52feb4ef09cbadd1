#pragma once

#include <gmock/gmock.h>

#include <exception>
#include <string>

namespace Testing {

/// Matches a callable that raises an error whose message contains `part`.
inline auto RaisesWith(const std::string& part) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(part));
}

} // namespace Testing
