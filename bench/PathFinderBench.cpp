/*
 * Times an A* search over a 256 by 256 grid with scattered walls, once by a plain version over
 * arrays and once by the path finder that works on a Matrix. Both take their walls from
 * ScatterWalls and search between the same two cells, so they solve the same problem. Each reports
 * the cost of its path as a counter, which lets the two answers be compared.
 */
#include "host/core/Random.h"
#include "runtime/grid/Matrix.h"
#include "runtime/paths/GenericPathFinder.h"

#include <benchmark/benchmark.h>

#include <queue>

namespace Vantrel {
namespace {

constexpr int Side = 256;
constexpr Cell Start{2, 2};
constexpr Cell Goal{Side - 3, Side - 3};

// Counts row by row, so {2, 2} is 2 * 256 + 2 = 514.
constexpr int IndexOf(Cell cell) {
    return cell.y * Side + cell.x;
}

/// A fifth of the cells is blocked.
std::vector<char> ScatterWalls() {
    // The seed is fixed, so each call returns the same walls.
    Host::Random random(1);
    std::vector<char> walls(Side * Side);
    std::generate(walls.begin(), walls.end(), [&] { return random.Value() < 0.2f; });
    // The draw may have blocked either end, which would leave nothing to search.
    walls[IndexOf(Start)] = walls[IndexOf(Goal)] = false;
    return walls;
}

/// The yardstick: A* over arrays, with no masks, links, costs or strategies.
class PlainAStar {
public:
    float Search() {
        // Costs and closed marks from the last search would stop this one from expanding anything,
        // so both are reset.
        std::fill(_costs.begin(), _costs.end(), std::numeric_limits<float>::max());
        std::fill(_isClosed.begin(), _isClosed.end(), false);
        std::priority_queue<Entry> open;
        _costs[IndexOf(Start)] = 0;
        open.push({0, Start});
        // Stops when the goal reaches the top, not when it is first seen. The estimate never
        // exceeds the real distance, so the goal's cost is final by then. If the queue runs empty
        // first, the cost stays at the largest float.
        while (!open.empty() && open.top().cell != Goal) {
            const Cell cell = open.top().cell;
            open.pop();
            // A cell is queued again whenever a cheaper way to it turns up, and only its first
            // removal expands it.
            if (!std::exchange(_isClosed[IndexOf(cell)], true)) {
                Expand(cell, open);
            }
        }
        return _costs[IndexOf(Goal)];
    }

private:
    struct Entry {
        // priority_queue keeps the greatest entry on top, so the comparison is turned round to
        // bring up the lowest priority.
        bool operator<(const Entry& other) const { return priority > other.priority; }

        float priority;
        Cell cell;
    };

    void Expand(Cell cell, std::priority_queue<Entry>& open) {
        const float cost = _costs[IndexOf(cell)] + 1;
        const auto [x, y] = cell;
        for (const Cell next : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y + 1}, Cell{x, y - 1}}) {
            const bool isInside = next.x >= 0 && next.y >= 0 && next.x < Side && next.y < Side;
            // The bounds come first because an outside cell can have a valid index: {-1, 1} would
            // give 255, the end of row 0.
            if (isInside && !_walls[IndexOf(next)] && cost < _costs[IndexOf(next)]) {
                _costs[IndexOf(next)] = cost;
                _parents[IndexOf(next)] = IndexOf(cell);
                // Cost so far plus the steps left without walls: the start's neighbour {3, 2} gets
                // 1 + 250 + 251 = 502.
                open.push({cost + static_cast<float>(std::abs(next.x - Goal.x) + std::abs(next.y - Goal.y)), next});
            }
        }
    }

    std::vector<char> _walls = ScatterWalls();
    std::vector<char> _isClosed = std::vector<char>(Side * Side);
    std::vector<float> _costs = std::vector<float>(Side * Side);
    std::vector<int> _parents = std::vector<int>(Side * Side);
};

void AStarOverArrays(benchmark::State& state) {
    PlainAStar finder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.Search());
    }
    state.counters["cost"] = finder.Search();
}
BENCHMARK(AStarOverArrays)->Unit(benchmark::kMicrosecond);

/// Should take at most three times as long as the yardstick.
void AStarOverMatrix(benchmark::State& state) {
    const std::vector<char> walls = ScatterWalls();
    Matrix matrix(Side, Side);
    for (int index = 0; index < Side * Side; ++index) {
        if (walls[index]) {
            // Undoes IndexOf: 514 gives column 514 % 256 = 2 and row 514 / 256 = 2.
            matrix.AddBlock({index % Side, index / Side}, 1, 0);
        }
    }
    const auto finder = GenericPathFinder::CreateAStar(matrix, 0);
    for (auto _ : state) {
        finder->Process(Start.Center(), std::span(&Goal, 1));
    }
    state.counters["cost"] = finder->GetCost(Goal);
}
BENCHMARK(AStarOverMatrix)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantrel
