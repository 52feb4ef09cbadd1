#include "host/core/Log.h"

#include "host/core/StackTrace.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace Host {
namespace {

// Not part of the context: a sink also hears what is logged while a run starts and ends.
std::vector<const LogSink::Writer*> writers;
bool hasStandardErrorRefused = false;

/// How many bytes the character at the text's beginning takes, or 0 where they are not valid UTF-8: a lead byte
/// without its continuation bytes, a stray continuation byte, an overlong form, a surrogate, or a code past U+10FFFF.
std::size_t CharacterBytes(std::string_view text) {
    const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // The range that the byte after the lead must lie in, which rules out the overlong, surrogate and too large.
    const auto [length, lowest, highest] = lead < 0xc2    ? std::tuple(0, 0, 0)
                                           : lead < 0xe0  ? std::tuple(2, 0x80, 0xbf)
                                           : lead == 0xe0 ? std::tuple(3, 0xa0, 0xbf)
                                           : lead == 0xed ? std::tuple(3, 0x80, 0x9f)
                                           : lead < 0xf0  ? std::tuple(3, 0x80, 0xbf)
                                           : lead == 0xf0 ? std::tuple(4, 0x90, 0xbf)
                                           : lead < 0xf4  ? std::tuple(4, 0x80, 0xbf)
                                           : lead == 0xf4 ? std::tuple(4, 0x80, 0x8f)
                                                          : std::tuple(0, 0, 0);
    const auto size = static_cast<std::size_t>(length);
    if (size == 0 || text.size() < size || byte(1) < lowest || byte(1) > highest) {
        return 0;
    }
    for (std::size_t index = 2; index < size; ++index) {
        if ((byte(index) & 0xc0) != 0x80) {
            return 0;
        }
    }
    return size;
}

/// The escaped text, of at most `most` bytes, and how many bytes of the text it holds.
std::pair<std::string, std::size_t> EscapedWithin(std::string_view text, std::size_t most) {
    constexpr std::size_t EscapeBytes = 4;
    std::string escaped;
    std::size_t taken = 0;
    while (taken < text.size()) {
        const std::size_t length = CharacterBytes(text.substr(taken));
        if (escaped.size() + (length > 0 ? length : EscapeBytes) > most) {
            break;
        }
        if (length > 0) {
            escaped.append(text, taken, length);
            taken += length;
        } else {
            escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[taken]));
            ++taken;
        }
    }
    return {std::move(escaped), taken};
}

void Write(LogLevel level, std::string_view raw) {
    const std::string line = Log::Escaped(raw);
    if (writers.empty() && level == LogLevel::Error) {
        Log::Echo(line);
    }
    for (const LogSink::Writer* writer : writers) {
        (*writer)(level, line);
    }
}

} // namespace

LogSink::LogSink(Writer writer) : _writer(std::move(writer)) {
    writers.push_back(&_writer);
}

LogSink::~LogSink() {
    std::erase(writers, &_writer);
}

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}

void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}

void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

std::string Log::Escaped(std::string_view text) {
    return EscapedWithin(text, std::string_view::npos).first;
}

std::string Log::Excerpt(std::string_view text, std::size_t most) {
    auto [excerpt, taken] = EscapedWithin(text, most);
    return taken == text.size() ? excerpt : fmt::format("{}... ({} bytes in all)", excerpt, text.size());
}

void Log::Echo(std::string_view raw) noexcept {
    std::string line;
    try {
        line = Escaped(raw);
    } catch (...) {
        // Out of memory: nothing is written.
        return;
    }
    const bool isWritten = std::fwrite(line.data(), 1, line.size(), stderr) == line.size() &&
                           std::fputc('\n', stderr) != EOF && std::fflush(stderr) == 0;
    if (!isWritten) {
        const int reason = errno;
        std::clearerr(stderr);
        if (!std::exchange(hasStandardErrorRefused, true)) {
            Guarded([reason] {
                Warning(
                    fmt::format("Cannot write the log on standard error ({}); play goes on", std::strerror(reason)));
            });
        }
    }
}

void Log::Uncaught(const std::exception_ptr& error) {
    // The trace names the callers of the one who caught it, which the crash report keeps.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Error(fmt::format("{}{}{}", UncaughtPrefix, known.what(), StackTrace()));
    } catch (...) {
        Error(fmt::format("{}of an unknown kind{}", UncaughtPrefix, StackTrace()));
    }
}

} // namespace Host
