#pragma once

#include "host/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Records the console log, and fails the test for every error line that is not taken.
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

} // namespace Testing
