#pragma once

#include "runtime/core/Saturate.h"
#include "runtime/core/Vocabulary.h"

#include <cstdint>

namespace Vantrel {

/// A square of the grid. It is centred on the point (x, y) and reaches half a unit to each side.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Vector2 Center() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {SaturatingAdd(a.x, b.x), SaturatingAdd(a.y, b.y)}; }
};

/// The hash of cells in the grid's maps.
struct Vector2IntMatrixComparer {
    constexpr std::size_t operator()(Cell cell) const noexcept {
        return static_cast<std::uint32_t>(cell.x) << 16 | static_cast<std::uint32_t>(cell.y);
    }
};

/// Raises for a point that is not a number, or so far out that floats no longer tell cells apart.
void CheckGridPoint(Vector2 point);

/// Halves go to the even cell.
Cell NearestCell(Vector2 point);

/// Raises a `KeyNotFoundError` that names the cell.
[[noreturn]] void RaiseUnknownCell(Cell cell, std::string_view problem);

} // namespace Vantrel
