#pragma once

#include <string>

namespace Host {

/// The calls that led here, innermost first, each on a new line. `addr2line` resolves their addresses.
std::string StackTrace();

} // namespace Host
