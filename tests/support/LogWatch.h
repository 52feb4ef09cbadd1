#pragma once

#include "host/core/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Records the console log, and fails the test for every error line that is not taken. While no watch lives, the
/// test program's own check fails the running test at each error line.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    const std::vector<std::string>& Lines() const { return _lines; }
    bool HasLine(std::string_view part) const;

    /// Takes the error lines that contain `part`, and tells how many there were.
    int TakeErrors(std::string_view part);

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Host::LogSink _sink;
};

/// The check of every test program, made by its main: fails the running test at each error line that no watch hears.
class ErrorLineCheck {
public:
    ErrorLineCheck();
    ~ErrorLineCheck();
    ErrorLineCheck(const ErrorLineCheck&) = delete;
    ErrorLineCheck& operator=(const ErrorLineCheck&) = delete;

private:
    friend class Unheard;

    std::optional<Host::LogSink> _sink;
};

/// Stops that check while it lives, for a test of a log that nobody hears.
class Unheard {
public:
    Unheard();
    ~Unheard();
    Unheard(const Unheard&) = delete;
    Unheard& operator=(const Unheard&) = delete;
};

} // namespace Testing
