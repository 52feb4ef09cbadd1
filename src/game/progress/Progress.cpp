/*
 * Formats a number of seconds as a clock: 65 gives "01:05" and 3665 gives "01:01:05".
 */
#include "game/progress/Progress.h"

#include <fmt/core.h>

namespace App {

std::string GetTimeString(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600 % 24;
    return (hours > 0 ? fmt::format("{:02}:", hours) : "") +
           fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

} // namespace App
