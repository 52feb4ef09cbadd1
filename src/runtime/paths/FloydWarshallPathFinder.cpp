/*
 * Computes the cost between every two passable cells once, then answers queries from that table.
 * `Process` fills the table on its first call and afterwards only replaces the cells near the
 * source, from which `GetCost` picks the cheapest start. It must therefore run before any cost is
 * asked for.
 */
#include "runtime/paths/FloydWarshallPathFinder.h"

namespace Vantrel {
namespace {

void KeepCheaper(float& best, float candidate) {
    // A negative value means that there is no path yet, so any candidate replaces it.
    if (best < 0 || candidate < best) {
        best = candidate;
    }
}

void ShortenThrough(std::vector<std::vector<float>>& costs, std::size_t via) {
    const std::vector<float>& onward = costs[via];
    for (std::vector<float>& row : costs) {
        // The row can be changed while it is read: the diagonal is 0, so going through `via` to
        // `via` itself never improves `row[via]`. If `via` cannot be reached from this row, the
        // loop ends at once.
        for (std::size_t to = 0; to < row.size() && row[via] >= 0; ++to) {
            if (onward[to] >= 0) {
                KeepCheaper(row[to], row[via] + onward[to]);
            }
        }
    }
}

} // namespace

void FloydWarshallPathFinder::Process(Vector2 source, std::span<const Cell>) {
    const std::vector<Neighbor> nearest = GetNearestPositions(_matrix, source, _mask);
    if (!_isInitialized) {
        Initialize();
    }
    _sources.clear();
    for (const auto& [cell, cost] : nearest) {
        // A source in the outer half of a border cell also lies near cells outside the grid.
        if (const std::size_t* vertex = _vertexIndices.Find(cell)) {
            _sources.push_back({*vertex, (cell.Center() - source).Length(), cost});
        }
    }
}

float FloydWarshallPathFinder::GetCost(Cell cell) const {
    const std::size_t vertex = VertexOf(cell);
    float best = NoPath;
    for (const Source& source : _sources) {
        if (const float onward = _costs[source.vertex][vertex]; onward != NoPath) {
            // The table charges for entering cells, not for the one it starts from, so that cost
            // is added here unless the start is the goal. With distance 0.5, cell cost 2 and 3
            // onward the sum is 5.5; for the start cell itself it is 0.5.
            KeepCheaper(best, source.distance + (source.vertex == vertex ? 0 : source.cellCost) + onward);
        }
    }
    return best;
}

PathTrace FloydWarshallPathFinder::Trace(Cell) const {
    throw Host::NotImplementedError("The all-pairs finder answers costs only");
}

void FloydWarshallPathFinder::Initialize() {
    const std::vector<Cell> vertices = NumberVertices();
    _costs.assign(vertices.size(), std::vector(vertices.size(), NoPath));
    for (std::size_t from = 0; from < vertices.size(); ++from) {
        _costs[from][from] = 0;
        for (const Neighbor& next : _matrix.GetNeighborPositions(vertices[from], _mask)) {
            _costs[from][VertexOf(next.cell)] = next.cost + 1;
        }
    }
    // `via` has to be the outermost loop: each round relies on rows that already use all earlier
    // vertices as stopovers.
    for (std::size_t via = 0; via < vertices.size(); ++via) {
        ShortenThrough(_costs, via);
    }
    // Set last, so that if filling the table raises, the next search starts it afresh.
    _isInitialized = true;
}

std::vector<Cell> FloydWarshallPathFinder::NumberVertices() {
    std::vector<Cell> vertices;
    _vertexIndices.clear();
    for (int x = 0; x < _matrix.Width(); ++x) {
        for (int y = 0; y < _matrix.Height(); ++y) {
            if (_matrix.GetCost({x, y}, _mask)) {
                // The size before the insertion is the index that the cell gets in `vertices`, and
                // so its row and column in the table.
                _vertexIndices[{x, y}] = vertices.size();
                vertices.push_back({x, y});
            }
        }
    }
    return vertices;
}

std::size_t FloydWarshallPathFinder::VertexOf(Cell cell) const {
    const std::size_t* vertex = _vertexIndices.Find(cell);
    if (!vertex) {
        RaiseUnknownCell(cell, "is not a passable cell of the grid");
    }
    return *vertex;
}

} // namespace Vantrel
