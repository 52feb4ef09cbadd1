#include "host/core/Log.h"

#include "host/core/StackTrace.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace Host {
namespace {

// Not part of the context: a sink also hears what is logged while a run starts and ends.
std::vector<const LogSink::Writer*> writers;
bool hasStandardErrorRefused = false;

void Write(LogLevel level, std::string_view line) {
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

std::string Log::Excerpt(std::string_view text, std::size_t most) {
    if (text.size() <= most) {
        return std::string(text);
    }
    std::size_t end = most;
    // Bytes 10xxxxxx go on a character that began before them.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
        --end;
    }
    return fmt::format("{}... ({} bytes in all)", text.substr(0, end), text.size());
}

void Log::Echo(std::string_view line) noexcept {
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
