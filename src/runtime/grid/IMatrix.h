#pragma once

#include "runtime/grid/Cell.h"
#include "runtime/services/Service.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Vantrel {

/// A cell that can be stepped to, and what entering it costs.
struct Neighbor {
    Cell cell;
    float cost = 0;

    friend bool operator==(const Neighbor&, const Neighbor&) = default;
};

/// A read-only list whose copies share their items. It stays as it is when the grid changes.
class NeighborList {
public:
    using value_type = Neighbor;
    using const_iterator = const Neighbor*;

    NeighborList() = default;
    explicit NeighborList(std::span<const Neighbor> neighbors);

    const Neighbor* begin() const { return _items.get(); }
    const Neighbor* end() const { return _items.get() + _size; }
    std::size_t size() const { return _size; }

private:
    std::shared_ptr<Neighbor[]> _items;
    std::size_t _size = 0;
};

/// Where a segment enters the first cell that stops it, from 0 at its start to 1 at its end; negative if it
/// starts inside that cell. None if nothing stops it.
using RayHit = std::optional<float>;

/// A rectangle of cells that carry blocks and one-way links. A block's mask names its kinds, and a query's mask
/// the kinds that the asker may cross. Only the step to an adjacent cell looks at the bounds.
class IMatrix : public ServiceAttribute<"Vantrel.IMatrix"> {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// Gives the block's id. A block of mask 0 stops nobody and only adds its cost.
    virtual int AddBlock(Cell cell, int mask, float cost) = 0;
    /// False if it was removed before. Raises for an unknown id, and after its cell has been emptied as a whole.
    virtual bool RemoveBlock(int id) = 0;
    /// Removes every block on the cell.
    virtual void RemoveBlock(Cell cell) = 0;
    virtual void Link(Cell from, Cell to) = 0;

    /// The sum of the cell's blocks; none if one of them may not be crossed.
    virtual std::optional<float> GetCost(Cell cell, int mask) const = 0;
    /// The passable ones of the cells to the left, right, above and below, and then of the linked cells.
    virtual NeighborList GetNeighborPositions(Cell cell, int mask) const = 0;
    /// A cell that costs more than `maxCost` stops the ray too.
    virtual RayHit Raycast(Vector2 from, Vector2 to, int mask, float maxCost) const = 0;
};

bool IsPassable(const IMatrix& matrix, Cell cell, int mask, float maxCost);

/// The passable ones of `PathUtils::FindNearestPositions`.
std::vector<Neighbor> GetNearestPositions(const IMatrix& matrix, Vector2 point, int mask);
/// The passable ones of `PathUtils::FindFourWayPositions`. Neither function looks at links or bounds.
std::vector<Neighbor> GetNeighborPositions(const IMatrix& matrix, Vector2 point, int mask);

/// A thick ray: the earlier hit of two rays that run `offset` to either side of the segment.
RayHit Raycast(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost, float offset);

RayHit EarlierHit(RayHit a, RayHit b);

} // namespace Vantrel
