#include "host/core/StackTrace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Host {

std::string StackTrace() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int index = 1; names && index < count; ++index) {
        trace.append("\n  at ").append(names[static_cast<std::size_t>(index)]);
    }
    return trace;
}

} // namespace Host
