#pragma once

#include "runtime/grid/CellMap.h"
#include "runtime/grid/IMatrix.h"
#include "runtime/paths/IPathFinder.h"

namespace Vantrel {

/// Answers costs from a table of all pairs of passable cells. The first search fills it, in cubic time and
/// square memory, and later changes of the grid are not seen: it is for small grids that stay as they are.
class FloydWarshallPathFinder final : public IPathFinder {
public:
    static constexpr float NoPath = -1;

    FloydWarshallPathFinder(const IMatrix& matrix, int mask) : _matrix(matrix), _mask(mask) {}

    /// Needs no destinations. Raises if a link leads out of the grid.
    void Process(Vector2 source, std::span<const Cell> destinations) override;
    /// `NoPath` for a passable cell that cannot be reached.
    float GetCost(Cell cell) const override;
    /// Raises: the table holds no paths.
    PathTrace Trace(Cell cell) const override;

private:
    struct Source {
        std::size_t vertex;
        float distance;
        float cellCost;
    };

    void Initialize();
    std::vector<Cell> NumberVertices();
    std::size_t VertexOf(Cell cell) const;

    const IMatrix& _matrix;
    int _mask;
    std::vector<Source> _sources;
    bool _isInitialized = false;
    CellMap<std::size_t> _vertexIndices;
    /// From vertex, to vertex.
    std::vector<std::vector<float>> _costs;
};

} // namespace Vantrel
