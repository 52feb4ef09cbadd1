/*
 * Checks points before they are rounded to cells, and raises the errors for bad points and cells.
 */
#include "runtime/grid/Cell.h"

#include <fmt/core.h>

namespace Vantrel {

void CheckGridPoint(Vector2 point) {
    constexpr float Limit = 1 << 24;
    // Written as a negation because comparisons with NaN are false, so NaN raises too. The limit
    // itself passes.
    if (!(std::abs(point.x) <= Limit && std::abs(point.y) <= Limit)) {
        throw Host::ArgumentOutOfRangeError("point", fmt::format("({}, {}) lies on no cell", point.x, point.y));
    }
}

Cell NearestCell(Vector2 point) {
    CheckGridPoint(point);
    return {Host::RoundToInt(point.x), Host::RoundToInt(point.y)};
}

void RaiseUnknownCell(Cell cell, std::string_view problem) {
    throw Host::KeyNotFoundError(fmt::format("The cell ({}, {}) {}", cell.x, cell.y, problem));
}

} // namespace Vantrel
