#include "Target.h"

#include "host/core/Errors.h"
#include "host/core/Log.h"

#include <cstdint>

// libFuzzer calls it, and has no header that declares it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Host::LogSink silence([](Host::LogLevel, std::string_view) {});
    static const std::unique_ptr<Target> target = Target::Create();
    try {
        target->Read({reinterpret_cast<const char*>(data), size});
    } catch (const Host::Error&) {
        // A refusal is the right answer to most inputs.
    }
    return 0;
}
