#pragma once

#include "host/core/Errors.h"

#include <nlohmann/json.hpp>

namespace Host {

/// As the library's own parse, but also raises for nesting so deep that copying the value would overflow the stack.
inline nlohmann::ordered_json ParseJson(std::string_view text, bool raisesForBadSyntax = true) {
    constexpr int DeepestNesting = 100;
    return nlohmann::ordered_json::parse(
        text,
        [](int depth, auto, const auto&) {
            if (depth > DeepestNesting) {
                throw Error("it is nested too deeply");
            }
            return true;
        },
        raisesForBadSyntax);
}

} // namespace Host
