/*
 * Decides who reports an error line. While a LogWatch lives it collects the lines and reports
 * those left over when it ends; with no watch alive, Check reports each line at once.
 * ErrorLineCheck makes itself known through a file-level pointer, through which Unheard takes its
 * sink away and later puts it back.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

int watches = 0;
ErrorLineCheck* check = nullptr;

auto Containing(std::string_view part) {
    // Holds a view, not a copy, so the text must outlive the predicate.
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

void Check(Host::LogLevel level, std::string_view line) {
    if (level == Host::LogLevel::Error && watches == 0) {
        ADD_FAILURE() << "Unexpected error line: " << line;
    }
}

} // namespace

LogWatch::LogWatch()
    : _sink([this](Host::LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          if (level == Host::LogLevel::Error) {
              _errors.emplace_back(line);
          }
      }) {
    ++watches;
}

LogWatch::~LogWatch() {
    --watches;
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error line: " << error;
    }
}

bool LogWatch::HasLine(std::string_view part) const {
    return std::any_of(_lines.begin(), _lines.end(), Containing(part));
}

int LogWatch::TakeErrors(std::string_view part) {
    // Taken lines are erased, so a second call does not count them again.
    return static_cast<int>(std::erase_if(_errors, Containing(part)));
}

ErrorLineCheck::ErrorLineCheck() : _sink(std::in_place, Check) {
    check = this;
}

ErrorLineCheck::~ErrorLineCheck() {
    check = nullptr;
}

Unheard::Unheard() {
    if (check) {
        check->_sink.reset();
    }
}

Unheard::~Unheard() {
    if (check) {
        check->_sink.emplace(Check);
    }
}

} // namespace Testing
