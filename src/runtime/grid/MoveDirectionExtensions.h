#pragma once

#include "runtime/core/MoveDirection.h"
#include "runtime/grid/Cell.h"

#include <optional>

namespace Vantrel {

/// One step in the direction. Like every function here, it raises for a value that is none of the four.
Cell ToVector2Int(MoveDirection direction);
Vector2 ToVector2(MoveDirection direction);
/// Degrees, counter-clockwise from the right.
float ComputeAngle(MoveDirection direction);
bool IsVertical(MoveDirection direction);

MoveDirection GetOpposite(MoveDirection direction);
MoveDirection GetLeftTurn(MoveDirection direction);
MoveDirection GetRightTurn(MoveDirection direction);
MoveDirection GetTurn(MoveDirection direction, bool isCcw);
/// The number of quarter turns, from 0 to 3, that lead to `other`.
int GetDelta(MoveDirection direction, MoveDirection other, bool isCcw);

/// An angle off the axes is logged, and gives `Right`.
MoveDirection ToMoveDirection(float degrees);
/// None unless the vector lies on exactly one axis.
std::optional<MoveDirection> ToMoveDirection(Vector2 vector);

} // namespace Vantrel
