#include "routes/Move.h"

namespace Routes {

Move Move::Draw(std::mt19937& random, int heading) {
    const auto between = [&](int least, int most) { return least + static_cast<int>(random() % (most - least + 1)); };
    const auto chance = [&](int percent) { return between(1, 100) <= percent; };

    Move move;
    const int way = chance(80) ? heading : -heading;
    move._wait = chance(18) ? between(1, 20) : 0;
    move._fires = chance(25);
    if (chance(20)) {
        // A run, which may drop off a ledge and turn in under it.
        move._legs = {{{way, between(1, 8)}, {between(-1, 1), between(1, 8)}}};
        return move;
    }
    const int takeOff = chance(60) ? 0 : between(1, 7);
    move._jumps = {takeOff, chance(65) ? takeOff + between(2, 7) : Never};
    if (chance(55)) {
        move._legs[0] = {way, takeOff + between(1, 14)};
    } else {
        // Up beside a ledge, or out and round it, and then on to it.
        move._legs = {{{chance(50) ? 0 : chance(50) ? way : -way, between(1, 7)}, {way, between(1, 10)}}};
    }
    return move;
}

Testing::Beat Move::At(int beat, std::optional<int> chase) const {
    const int time = beat - _wait;
    if (time < 0) {
        return {.fires = _fires};
    }
    const int direction = time < _legs[0].length                     ? _legs[0].direction
                          : time < _legs[0].length + _legs[1].length ? _legs[1].direction
                                                                     : chase.value_or(0);
    return {.direction = direction, .jumps = time == _jumps[0] || time == _jumps[1], .fires = _fires};
}

} // namespace Routes
