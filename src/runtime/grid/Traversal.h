#pragma once

#include "runtime/grid/IMatrix.h"

namespace Vantrel {

/// Visits every cell that the segment runs through; at a corner it steps along x first. A segment without
/// length inside a cell that stops it hits at the lowest float.
RayHit RaycastBresenham(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost);

/// Tests the two cells beside each grid line that the segment crosses. It hits at 0 when the cell of either
/// end stops it.
RayHit RaycastNaive(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost);

} // namespace Vantrel
