#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Host {

enum class LogLevel { Info, Warning, Error };

/// Takes every line of the console log while it lives. Without one, errors go to standard error.
class LogSink {
public:
    using Writer = std::function<void(LogLevel level, std::string_view line)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Writer _writer;
};

/// The console log.
namespace Log {

/// What the line of an error that nobody caught begins with.
constexpr std::string_view UncaughtPrefix = "Uncaught error: ";

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Uncaught(const std::exception_ptr& error);
/// The text with each byte that is not part of valid UTF-8 written as \xFF, so that what a file holds reaches the
/// terminal and the log as text. Every line logged or echoed is written so.
std::string Escaped(std::string_view text);
/// The beginning of a text that may be long, for a line of the log: at most `most` bytes of it, escaped, cut where
/// a character begins, and, when that is not the whole, how long the whole is.
std::string Excerpt(std::string_view text, std::size_t most);
/// Writes the line on standard error. A stream that refuses it, as a full disk does, ends nothing: the first
/// refusal is logged as a warning, and the lines that follow are tried again.
void Echo(std::string_view line) noexcept;

} // namespace Log

/// Runs a callback of the layers above, so that an error in it is logged and ends nothing else.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        Log::Uncaught(std::current_exception());
    }
}

} // namespace Host
