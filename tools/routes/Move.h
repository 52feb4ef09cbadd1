#pragma once

#include "levels/Route.h"

#include <random>

namespace Routes {

/// What a player might try from where he stands: wait, then run one way and another, with up to two jumps.
/// Times are in beats.
class Move {
public:
    /// Mostly towards `heading`.
    static Move Draw(std::mt19937& random, int heading);

    /// After this many beats it only steers.
    int Length() const { return _wait + std::max({_jumps[0] + 1, _jumps[1] + 1, _legs[0].length, 1}); }
    /// `chase` is the way to the boss, where there is one.
    Testing::Beat At(int beat, std::optional<int> chase) const;

private:
    static constexpr int Never = -1;

    struct Leg {
        int direction = 0;
        int length = 0;
    };

    int _wait = 0;
    std::array<Leg, 2> _legs;
    std::array<int, 2> _jumps{Never, Never};
    bool _fires = false;
};

} // namespace Routes
