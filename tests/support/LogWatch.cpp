#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

auto Containing(std::string_view part) {
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

} // namespace

LogWatch::LogWatch()
    : _sink([this](Host::LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          if (level == Host::LogLevel::Error) {
              _errors.emplace_back(line);
          }
      }) {}

LogWatch::~LogWatch() {
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error line: " << error;
    }
}

bool LogWatch::HasLine(std::string_view part) const {
    return std::any_of(_lines.begin(), _lines.end(), Containing(part));
}

int LogWatch::TakeErrors(std::string_view part) {
    return static_cast<int>(std::erase_if(_errors, Containing(part)));
}

} // namespace Testing
