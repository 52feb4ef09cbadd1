#pragma once

#include <string>

namespace Host {

/// The calls that led here, innermost first, each on a new line: its function, and its file and line where the program
/// has debug information.
std::string StackTrace();

} // namespace Host
