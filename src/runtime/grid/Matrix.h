#pragma once

#include "runtime/grid/CellMap.h"
#include "runtime/grid/IMatrix.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Vantrel {

/// The sparse grid: only blocks, links and the neighbours that were asked for take memory.
class Matrix final : public IMatrix {
public:
    Matrix(int width, int height) : _width(width), _height(height) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    int AddBlock(Cell cell, int mask, float cost) override;
    bool RemoveBlock(int id) override;
    void RemoveBlock(Cell cell) override;
    void Link(Cell from, Cell to) override;

    std::optional<float> GetCost(Cell cell, int mask) const override;
    NeighborList GetNeighborPositions(Cell cell, int mask) const override;
    RayHit Raycast(Vector2 from, Vector2 to, int mask, float maxCost) const override;

private:
    struct Block {
        int id;
        int mask;
        float cost;
    };

    /// The blocks on a cell. Their totals answer the cost for every mask.
    struct Pile {
        void Recount();

        std::vector<Block> blocks;
        int mask = 0;
        float cost = 0;
    };

    template <class T>
    using ByCell = std::unordered_map<Cell, T, Vector2IntMatrixComparer>;

    NeighborList CollectNeighbors(Cell cell, int mask) const;
    /// Forgets the neighbours of every cell from which this one can be stepped to.
    void InvalidatePosition(Cell cell);
    void ForgetNeighbors(Cell cell);

    int _width;
    int _height;
    ByCell<Pile> _blocks;
    std::vector<Cell> _idToPosition;
    ByCell<std::vector<Cell>> _links;
    ByCell<std::vector<Cell>> _linkSources;
    /// By mask.
    mutable std::map<int, CellMap<NeighborList>> _neighborPositions;
};

} // namespace Vantrel
