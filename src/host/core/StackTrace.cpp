#include "host/core/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Host {
namespace {

constexpr int MostFrames = 32;

struct Trace {
    std::string text;
    int frames = 0;
};

void Ignore(void*, const char*, int) {}

// Made on the first trace and kept: the library cannot free it, and it holds what it has read of the debug information.
backtrace_state* State() {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, Ignore, nullptr);
    return state;
}

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            std::free);
    return status == 0 ? plain.get() : name;
}

void NameSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol) {
        *static_cast<std::string*>(data) = Demangled(symbol);
    }
}

int AddFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
    auto& trace = *static_cast<Trace*>(data);
    // The unwinder ends the outermost frame so.
    if (pc == UINTPTR_MAX) {
        return 1;
    }
    std::string name = fmt::format("{:#x}", pc);
    if (function) {
        name = Demangled(function);
    } else {
        // Where the debug information knows only lines, the symbol table still names the function.
        backtrace_syminfo(State(), pc, NameSymbol, Ignore, &name);
    }
    if (file) {
        const std::string_view path = file;
        trace.text += fmt::format("\n  at {} ({}:{})", name, path.substr(path.rfind('/') + 1), line);
    } else {
        trace.text += fmt::format("\n  at {}", name);
    }
    return ++trace.frames == MostFrames;
}

} // namespace

std::string StackTrace() {
    Trace trace;
    backtrace_full(State(), 1, AddFrame, Ignore, &trace);
    return std::move(trace.text);
}

} // namespace Host
