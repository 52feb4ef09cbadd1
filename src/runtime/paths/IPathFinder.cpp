/*
 * Runs one search on the given finder and then reads one result per destination from it. Results
 * keep the order and the number of the destinations, duplicates included. The finder holds a
 * single search, so each call here replaces the one before.
 */
#include "runtime/paths/IPathFinder.h"

namespace Vantrel {

std::vector<PathTrace> Find(IPathFinder& finder, Vector2 source, std::span<const Cell> destinations) {
    finder.Process(source, destinations);
    std::vector<PathTrace> traces;
    traces.reserve(destinations.size());
    for (const Cell destination : destinations) {
        traces.push_back(finder.Trace(destination));
    }
    return traces;
}

std::vector<std::optional<TrimmedPath>> Find(IPathFinder& finder, Vector2 source,
                                             std::span<const Vector2> destinations) {
    std::vector<Cell> cells(destinations.size());
    std::transform(destinations.begin(), destinations.end(), cells.begin(), NearestCell);
    finder.Process(source, cells);

    // Parallel to the destinations; a slot whose cell was not reached stays empty.
    std::vector<std::optional<TrimmedPath>> paths(cells.size());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (const PathTrace trace = finder.Trace(cells[index])) {
            // The trace ends at the centre of the nearest cell, so the exact end points are handed
            // over as well.
            paths[index] = PathUtils::NormalizePath(source, destinations[index], *trace);
        }
    }
    return paths;
}

PathTrace FindSingle(IPathFinder& finder, Cell source, Cell destination) {
    // One destination gives exactly one result, so `front` has something to return.
    return std::move(Find(finder, source.Center(), std::span(&destination, 1)).front());
}

std::optional<TrimmedPath> FindSingle(IPathFinder& finder, Vector2 source, Vector2 destination) {
    return std::move(Find(finder, source, std::span(&destination, 1)).front());
}

} // namespace Vantrel
