#pragma once

#include "runtime/grid/CellMap.h"
#include "runtime/paths/IPathFinder.h"

/// What the finders that grow a tree from their source have in common.
namespace Vantrel::Detail {

/// Follows each visit's `parent` from a reached cell back to the source, whose children have none.
template <class Visit>
std::vector<Vector2> TraceBack(const CellMap<Visit>& visits, Vector2 source, Cell end) {
    std::vector<Vector2> points;
    for (std::optional<Cell> cell = end; cell; cell = visits.Find(*cell)->parent) {
        points.push_back(cell->Center());
    }
    points.push_back(source);
    std::reverse(points.begin(), points.end());
    return points;
}

} // namespace Vantrel::Detail
