#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantrel {

/// For counters that a player can drive: they stop at the ends of the range instead of wrapping.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

} // namespace Vantrel
