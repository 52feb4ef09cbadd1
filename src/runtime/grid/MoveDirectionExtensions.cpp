/*
 * Treats the four directions as places in a table ordered by quarter turns, so that turns and
 * angles become index arithmetic. `QuartersOf` finds a direction's place and raises for a value
 * that is not in the table; steps, angles and turns are then read from that place. Reordering the
 * table would change the angles and the turns.
 */
#include "runtime/grid/MoveDirectionExtensions.h"

#include "host/core/Log.h"

#include <fmt/core.h>

#include <array>

namespace Vantrel {
namespace {

using enum MoveDirection;

struct Heading {
    MoveDirection direction;
    Cell step;
};

/// By quarter turns, counter-clockwise from the right.
constexpr std::array<Heading, 4> Headings{{{Right, {1, 0}}, {Up, {0, 1}}, {Left, {-1, 0}}, {Down, {0, -1}}}};

int QuartersOf(MoveDirection direction) {
    const auto found = std::find_if(Headings.begin(), Headings.end(),
                                    [direction](const Heading& heading) { return heading.direction == direction; });
    if (found == Headings.end()) {
        throw Host::ArgumentOutOfRangeError("direction",
                                            fmt::format("{} is no direction", static_cast<int>(direction)));
    }
    return static_cast<int>(found - Headings.begin());
}

// `quarters` must not be negative, as the remainder could then index before the table. Down is 3,
// so two more quarters give 5 % 4 = 1, which is Up.
MoveDirection Turned(MoveDirection direction, int quarters) {
    return Headings[(QuartersOf(direction) + quarters) % 4].direction;
}

} // namespace

Cell ToVector2Int(MoveDirection direction) {
    return Headings[QuartersOf(direction)].step;
}

Vector2 ToVector2(MoveDirection direction) {
    return ToVector2Int(direction).Center();
}

float ComputeAngle(MoveDirection direction) {
    return static_cast<float>(90 * QuartersOf(direction));
}

bool IsVertical(MoveDirection direction) {
    return ToVector2Int(direction).x == 0;
}

MoveDirection GetOpposite(MoveDirection direction) {
    return Turned(direction, 2);
}

MoveDirection GetLeftTurn(MoveDirection direction) {
    return Turned(direction, 1);
}

// Three quarters counter-clockwise equal one clockwise, which keeps the count positive.
MoveDirection GetRightTurn(MoveDirection direction) {
    return Turned(direction, 3);
}

MoveDirection GetTurn(MoveDirection direction, bool isCcw) {
    return isCcw ? GetLeftTurn(direction) : GetRightTurn(direction);
}

// Turns step by step until the directions match: Right to Down takes 3 counter-clockwise but 1
// clockwise.
int GetDelta(MoveDirection direction, MoveDirection other, bool isCcw) {
    for (int delta = 0; delta < 4; ++delta) {
        if (direction == other) {
            return delta;
        }
        direction = GetTurn(direction, isCcw);
    }
    throw Host::Error("Invalid delta");
}

MoveDirection ToMoveDirection(float degrees) {
    // The floor wraps negative angles too: -90 becomes 270, hence Down.
    const float wrapped = std::clamp(degrees - std::floor(degrees / 360) * 360, 0.0f, 360.0f);
    // The fourth quarter catches angles just below a full turn, such as 359.9995, which `Turned`
    // brings back to Right.
    for (int quarters = 0; quarters <= 4; ++quarters) {
        if (std::abs(wrapped - static_cast<float>(90 * quarters)) < 0.001f) {
            return Turned(Right, quarters);
        }
    }
    Host::Log::Error(fmt::format("Invalid angle: {}", degrees));
    return Right;
}

std::optional<MoveDirection> ToMoveDirection(Vector2 vector) {
    if (vector.y == 0 && std::abs(vector.x) > 0) {
        return vector.x > 0 ? Right : Left;
    }
    if (vector.x == 0 && std::abs(vector.y) > 0) {
        return vector.y > 0 ? Up : Down;
    }
    return std::nullopt;
}

} // namespace Vantrel
