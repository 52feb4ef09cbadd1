#pragma once

#include <cstdint>

namespace Host {

/// Gives the same numbers for a seed on every platform. The run's source is `Shared<Random>()`; what is
/// only for show keeps a source of its own, so that drawing never changes play.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` up to but not including `end`; `min` when that leaves nothing.
    int Range(int min, int end) {
        if (end <= min) {
            return min;
        }
        const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

} // namespace Host
