/*
 * Stores blocks in piles per cell and answers cost, neighbour and ray queries. Each pile keeps its
 * combined mask and cost, so `GetCost` needs one lookup. Neighbour lists are cached per mask, and
 * they contain the costs of the cells they name. Every change to blocks or links must therefore
 * drop the lists it affects, through `InvalidatePosition` or `ForgetNeighbors`.
 */
#include "runtime/grid/Matrix.h"

#include "runtime/grid/Traversal.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

// The order is that of the neighbour lists. Each step has its opposite here, which lets
// `InvalidatePosition` use the same table to find the cells that lead to a given one.
constexpr std::array<Cell, 4> Directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

std::span<const Cell> CellsAt(const auto& table, Cell cell) {
    const auto found = table.find(cell);
    return found == table.end() ? std::span<const Cell>{} : found->second;
}

} // namespace

// Summed afresh after each change, since a mask cannot be taken back out of an OR: another block
// may share its bits.
void Matrix::Pile::Recount() {
    mask = 0;
    cost = 0;
    for (const Block& block : blocks) {
        mask |= block.mask;
        cost += block.cost;
    }
}

int Matrix::AddBlock(Cell cell, int mask, float cost) {
    // The id is the index into `_idToPosition`, which never shrinks, so ids are not reused after a
    // removal.
    const int id = static_cast<int>(_idToPosition.size());
    _idToPosition.push_back(cell);
    Pile& pile = _blocks[cell];
    pile.blocks.push_back({id, mask, cost});
    pile.Recount();
    InvalidatePosition(cell);
    return id;
}

bool Matrix::RemoveBlock(int id) {
    const auto found = id >= 0 && id < std::ssize(_idToPosition) ? _blocks.find(_idToPosition[id]) : _blocks.end();
    if (found == _blocks.end()) {
        throw Host::KeyNotFoundError(fmt::format("There is no block {}", id));
    }
    auto& [cell, pile] = *found;
    // The pile stays even when it becomes empty, so removing the same id again finds it and gives
    // false.
    const bool wasThere = std::erase_if(pile.blocks, [id](const Block& block) { return block.id == id; }) > 0;
    pile.Recount();
    InvalidatePosition(cell);
    return wasThere;
}

void Matrix::RemoveBlock(Cell cell) {
    _blocks.erase(cell);
    InvalidatePosition(cell);
}

void Matrix::Link(Cell from, Cell to) {
    std::vector<Cell>& targets = _links[from];
    if (std::find(targets.begin(), targets.end(), to) == targets.end()) {
        targets.push_back(to);
        // The reverse direction, needed when blocks on `to` change and the lists of all cells
        // linked to it become stale.
        _linkSources[to].push_back(from);
        ForgetNeighbors(from);
    }
}

std::optional<float> Matrix::GetCost(Cell cell, int mask) const {
    const auto found = _blocks.find(cell);
    if (found == _blocks.end()) {
        return 0.0f;
    }
    const Pile& pile = found->second;
    // True when the pile has no bit outside the query's mask. A pile of 0b10 is open to 0b11 but
    // not to 0b01, as 0b10 | 0b01 differs from 0b01.
    return (pile.mask | mask) == mask ? std::optional(pile.cost) : std::nullopt;
}

NeighborList Matrix::GetNeighborPositions(Cell cell, int mask) const {
    CellMap<NeighborList>& cache = _neighborPositions[mask];
    if (const NeighborList* known = cache.Find(cell)) {
        return *known;
    }
    // Writes to the cache although the method is const, so threads that share a matrix have to
    // take turns.
    return cache[cell] = CollectNeighbors(cell, mask);
}

RayHit Matrix::Raycast(Vector2 from, Vector2 to, int mask, float maxCost) const {
    return RaycastBresenham(*this, from, to, mask, maxCost);
}

NeighborList Matrix::CollectNeighbors(Cell cell, int mask) const {
    std::vector<Neighbor> neighbors;
    neighbors.reserve(Directions.size());
    const auto offer = [&](Cell candidate) {
        if (const auto cost = GetCost(candidate, mask)) {
            neighbors.push_back({candidate, *cost});
        }
    };
    for (const Cell direction : Directions) {
        const Cell next = cell + direction;
        if (next.x >= 0 && next.y >= 0 && next.x < _width && next.y < _height) {
            offer(next);
        }
    }
    // A linked cell that is also adjacent appears twice, as nothing removes duplicates here.
    for (const Cell target : CellsAt(_links, cell)) {
        offer(target);
    }
    return NeighborList(neighbors);
}

// The cell's own list can stay, as it holds the costs of its neighbours; a link to itself is
// covered by `_linkSources`.
void Matrix::InvalidatePosition(Cell cell) {
    for (const Cell direction : Directions) {
        ForgetNeighbors(cell + direction);
    }
    for (const Cell source : CellsAt(_linkSources, cell)) {
        ForgetNeighbors(source);
    }
}

void Matrix::ForgetNeighbors(Cell cell) {
    for (auto& [mask, cache] : _neighborPositions) {
        cache.erase(cell);
    }
}

} // namespace Vantrel
