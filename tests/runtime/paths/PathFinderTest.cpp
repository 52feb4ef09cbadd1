/*
 * Checks the path finders on small grids worked out by hand, then on random fields against a plain
 * Dijkstra search. `FindSingle` and `Find` run a search and return its points, while `Process`
 * only runs it. `GetCost` and `Trace` then read what the last search left in the finder, so they
 * depend on the calls before them. Asking the cost of a cell the search never met raises an error.
 * In these grids the first number of `AddBlock` closes a cell and the second is a toll for
 * entering it.
 */
#include "host/core/Random.h"
#include "runtime/grid/Matrix.h"
#include "runtime/paths/BfsPathFinder.h"
#include "runtime/paths/FloydWarshallPathFinder.h"
#include "runtime/paths/GenericPathFinder.h"
#include "runtime/paths/SplitPathFinder.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantrel {
namespace {

using Points = std::vector<Vector2>;

TEST(BfsPathFinder, ResumesForTheSameSourceAndStartsOverForAnother) {
    Matrix matrix(5, 5);
    BfsPathFinder finder(matrix, 0);
    EXPECT_EQ(FindSingle(finder, Cell{2, 2}, Cell{4, 2}), (Points{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(finder.GetCost({2, 2}), 2);
    // The seeds were expanded in the order above, left, right, below.
    EXPECT_EQ(finder.Trace({3, 3}), (Points{{2, 2}, {2, 3}, {3, 3}}));
    EXPECT_EQ(finder.Trace({1, 1}), (Points{{2, 2}, {1, 2}, {1, 1}}));
    // The search stops when it meets (4, 2), while (2, 1) still waits to be expanded, so (2, 0)
    // has no cost yet.
    EXPECT_THROW(finder.GetCost({2, 0}), Host::KeyNotFoundError);

    matrix.AddBlock({3, 2}, 1, 0);
    EXPECT_TRUE(FindSingle(finder, Cell{2, 2}, Cell{4, 4}));
    // The source is the same, so the search resumes and keeps the cost found before (3, 2) was
    // blocked.
    EXPECT_EQ(finder.GetCost({4, 2}), 2);
    EXPECT_TRUE(FindSingle(finder, Cell{1, 2}, Cell{4, 2}));
    // From a new source the block counts: 3 steps straight on, plus 2 for the way round.
    EXPECT_EQ(finder.GetCost({4, 2}), 5);

    // A new search expands its first seed even without a destination; a resumed one then has nothing to do.
    for (int search = 0; search < 2; ++search) {
        // The first seed is (2, 3), and expanding it gives (2, 4) its cost of 2. (2, 0) lies
        // behind (2, 1), which is not expanded.
        finder.Process({2, 2}, {});
        EXPECT_EQ(finder.GetCost({2, 4}), 2);
        EXPECT_THROW(finder.GetCost({2, 0}), Host::KeyNotFoundError);
    }
}

TEST(FloydWarshallPathFinder, AnswersCostsOfTheGridAsItFirstSawIt) {
    Matrix matrix(3, 1);
    FloydWarshallPathFinder before(matrix, 0);
    before.Process({0, 0}, {});
    matrix.AddBlock({1, 0}, 1, 0);
    before.Process({-0.25f, 0}, {});
    // The source is 0.25 from its nearest cell, and 2 steps follow. The block is ignored because
    // the table was built by the first `Process`.
    EXPECT_EQ(before.GetCost({2, 0}), 2.25f);
    EXPECT_THROW(before.Trace({2, 0}), Host::NotImplementedError);

    FloydWarshallPathFinder after(matrix, 0);
    after.Process({0, 0}, {});
    // An open cell that cannot be reached costs -1, whereas a blocked cell is not in the table at
    // all and raises an error.
    EXPECT_EQ(after.GetCost({2, 0}), -1);
    EXPECT_THROW(after.GetCost({1, 0}), Host::KeyNotFoundError);

    matrix.Link({0, 0}, {9, 9});
    EXPECT_THROW(FloydWarshallPathFinder(matrix, 0).Process({0, 0}, {}), Host::KeyNotFoundError);
}

TEST(AStar, GoesRoundCostlyCellsAndForgetsEarlierSearches) {
    Matrix matrix(4, 2);
    const auto finder = GenericPathFinder::CreateAStar(matrix, 0);
    EXPECT_EQ(FindSingle(*finder, Cell{0, 0}, Cell{3, 0}), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(finder->GetCost({3, 0}), 3);

    matrix.AddBlock({2, 0}, 0, 5);
    EXPECT_THAT(*FindSingle(*finder, Cell{0, 0}, Cell{3, 0}), testing::Contains(Vector2{2, 1}));
    // Straight on would cost 3 steps and the toll of 5, which is 8. The way through the other row
    // takes 5 steps.
    EXPECT_EQ(finder->GetCost({3, 0}), 5);

    EXPECT_TRUE(FindSingle(*finder, Cell{0, 0}, Cell{0, 1}));
    EXPECT_THROW(finder->GetCost({3, 0}), Host::KeyNotFoundError);
    EXPECT_EQ(finder->Trace({3, 0}), std::nullopt);
}

TEST(AStar, FindsSeveralPointsAtOnceAndRefusesBadInput) {
    Matrix matrix(5, 1);
    matrix.AddBlock({3, 0}, 1, 0);
    const auto finder = GenericPathFinder::CreateAStar(matrix, 0);
    const auto paths = Find(*finder, {0, 0}, Points{{3.5f, 0}, {2.5f, 0}, {1, 0}});
    EXPECT_FALSE(paths[0]);
    // `Find` leaves out both ends: only the cells between them are listed, and the cost is 2 steps
    // plus the last 0.5.
    EXPECT_THAT(paths[1], testing::Optional(testing::FieldsAre(Points{{1, 0}, {2, 0}}, 2.5f)));
    EXPECT_THAT(paths[2], testing::Optional(testing::FieldsAre(Points{}, 1)));
    EXPECT_THROW(finder->GetCost({4, 0}), Host::KeyNotFoundError);

    EXPECT_THROW(FindSingle(*finder, Vector2{NAN, 0}, Vector2{}), Host::ArgumentError);
    EXPECT_THROW(FindSingle(*finder, Vector2{}, Vector2{0, INFINITY}), Host::ArgumentError);
}

TEST(PathFinders, FindNothingForNoDestinationsAndSearchOnAfterwards) {
    Matrix matrix(3, 3);
    BfsPathFinder breadthFirst(matrix, 0);
    const auto aStar = GenericPathFinder::CreateAStar(matrix, 0);
    const auto thetaStar = GenericPathFinder::CreateThetaStar(matrix, 0, 0, 0, true);
    // The cast gives the list a single element type, without which the loop would not compile.
    for (IPathFinder* finder : {static_cast<IPathFinder*>(&breadthFirst), aStar.get(), thetaStar.get()}) {
        EXPECT_THAT(Find(*finder, {1, 1}, std::span<const Cell>()), testing::IsEmpty());
        EXPECT_THAT(Find(*finder, {1, 1}, Points{}), testing::IsEmpty());
        EXPECT_EQ(FindSingle(*finder, Cell{1, 1}, Cell{1, 2}), (Points{{1, 1}, {1, 2}}));
    }
}

TEST(GenericPathFinder, ClosesItsNearestSeedAndStopsWhenItLooksForNothing) {
    const Matrix matrix(3, 3);
    GenericPathFinder finder(matrix, 0, std::make_unique<AdjacentPathStrategy>(),
                             std::make_unique<ZeroScoreStrategy>());
    // The source lies between (1, 1) and (1, 2), which become seeds at 0.25 and 0.75. Only the
    // nearer one is closed, and a cell that is not closed has a cost but no trace. (1, 0) stays
    // unknown because the search ends before it expands (1, 1).
    finder.Process({1, 1.25f}, {});
    EXPECT_EQ(finder.GetCost({1, 1}), 0.25f);
    EXPECT_EQ(finder.Trace({1, 1}), (Points{{1, 1.25f}, {1, 1}}));
    EXPECT_EQ(finder.GetCost({1, 2}), 0.75f);
    EXPECT_EQ(finder.Trace({1, 2}), std::nullopt);
    EXPECT_THROW(finder.GetCost({1, 0}), Host::KeyNotFoundError);
}

TEST(ThetaStar, GoesStraightAcrossOpenGround) {
    const Matrix matrix(5, 3);
    for (const bool useLazy : {false, true}) {
        const auto finder = GenericPathFinder::CreateThetaStar(matrix, 0, 0, 0, useLazy);
        EXPECT_EQ(FindSingle(*finder, Cell{0, 0}, Cell{4, 2}), (Points{{0, 0}, {4, 2}}));
        // The line goes 4 across and 2 up, so its length is the root of 16 + 4.
        EXPECT_FLOAT_EQ(finder->GetCost({4, 2}), std::sqrt(20.0f));
    }
}

TEST(ThetaStar, TheLazyRepairTakesOneWayLinksOnlyForwards) {
    Matrix matrix(6, 1);
    matrix.AddBlock({3, 0}, 1, 0);
    matrix.Link({2, 0}, {4, 0});
    // This link leads backwards. Taken the wrong way, from (1, 0) to (4, 0), it would give a path
    // of cost 3.
    matrix.Link({4, 0}, {1, 0});
    const auto finder = GenericPathFinder::CreateThetaStar(matrix, 0, 0, 0, true);
    EXPECT_EQ(FindSingle(*finder, Cell{0, 0}, Cell{5, 0}), (Points{{0, 0}, {2, 0}, {4, 0}, {5, 0}}));
    // A link counts as one step however far it leads: 2 steps to (2, 0), 1 over the link and 1 to
    // the end.
    EXPECT_EQ(finder->GetCost({5, 0}), 4);
}

TEST(SplitPathFinder, BoundsTheStrideAndTheNumberOfPoints) {
    const Matrix matrix(4, 1);
    const auto split = [&](float maxDistance, int maxPoints) {
        const auto finder = Split(GenericPathFinder::CreateThetaStar(matrix, 0, 0, 0, false), maxDistance, maxPoints);
        return FindSingle(*finder, Cell{0, 0}, Cell{3, 0});
    };
    EXPECT_EQ(split(1, 10), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(split(2, 10), (Points{{0, 0}, {2, 0}, {3, 0}}));
    // The limit on points cuts the path off, so it may end before the destination.
    EXPECT_EQ(split(1, 2), (Points{{0, 0}, {1, 0}}));

    Testing::LogWatch log;
    EXPECT_EQ(split(0, 3)->size(), 3);
    EXPECT_EQ(log.TakeErrors("Invalid max distance: 0"), 1);
}

/// A random field with a wall round it, wide enough to span several pages of a `CellMap`.
struct Field {
    static constexpr int Width = 20;
    static constexpr int Height = 9;
    // Infinity stays infinity when a toll is taken from it, so unreachable cells need no case of
    // their own in the comparisons.
    static constexpr float Unreached = std::numeric_limits<float>::infinity();

    explicit Field(Host::Random& random) {
        for (int index = 0; index < Width * Height; ++index) {
            const Cell cell{index % Width, index / Width};
            // The closed border lets `Dijkstra` step to neighbours by index without checking
            // bounds. `Value` is not drawn for border cells.
            if (cell.x % (Width - 1) == 0 || cell.y % (Height - 1) == 0 || random.Value() < 0.25f) {
                matrix.AddBlock(cell, 1, 0);
                continue;
            }
            // The upper bound is exclusive, so the draw runs from -6 to 3 and seven of its ten
            // values become a toll of 0.
            tolls[index] = static_cast<float>(std::max(0, random.Range(-6, 4)));
            matrix.AddBlock(cell, 0, *tolls[index]);
            open.push_back(cell);
        }
    }

    static int IndexOf(Cell cell) { return cell.y * Width + cell.x; }

    // Serves as the reference for the finders. A step costs 1, plus the toll of the cell it enters
    // if `paysTolls` is set. The set is ordered by cost and then by index, and a cell may wait in
    // it at several costs. As no step has a negative cost, the destination's cost is final the
    // first time it comes out.
    float Dijkstra(Cell from, Cell to, bool paysTolls) const {
        std::vector<bool> isDone(tolls.size());
        std::set<std::pair<float, int>> frontier{{0, IndexOf(from)}};
        while (!frontier.empty()) {
            const auto [cost, index] = frontier.extract(frontier.begin()).value();
            if (index == IndexOf(to)) {
                return cost;
            }
            isDone[index] = true;
            for (const int next : {index - 1, index + 1, index - Width, index + Width}) {
                // This asks whether the cell is open, not whether its toll is above 0: an open
                // cell with a toll of 0 passes.
                if (tolls[next] && !isDone[next]) {
                    frontier.insert({cost + 1 + (paysTolls ? *tolls[next] : 0), next});
                }
            }
        }
        return Unreached;
    }

    // Samples the line at 257 points. The step of 1/256 is exact in binary, so the last sample
    // falls on `to` itself.
    bool CrossesWall(Vector2 from, Vector2 to) const {
        for (float along = 0; along <= 1; along += 1.0f / 256) {
            const Vector2 point = Lerp(from, to, along);
            const Cell cell = NearestCell(point);
            // The box is slightly smaller than the cell, so a line that only grazes the edge of a
            // wall does not count as crossing it.
            if (!tolls[IndexOf(cell)] && Rect::Around(cell.Center(), {0.99f, 0.99f}).Contains(point)) {
                return true;
            }
        }
        return false;
    }

    Matrix matrix{Width, Height};
    // Holds no value for a wall and the toll for an open cell, indexed by `IndexOf`.
    std::array<std::optional<float>, Width * Height> tolls;
    std::vector<Cell> open;
};

TEST(PathFinders, AgreeWithDijkstraOnRandomFields) {
    int reachedCount = 0;
    for (int seed = 0; seed < 8; ++seed) {
        Host::Random random(seed);
        const Field field(random);
        // The finders serve all 25 rounds of a field, so anything a search wrongly keeps from an
        // earlier round shows up as a wrong cost.
        BfsPathFinder breadthFirst(field.matrix, 0);
        FloydWarshallPathFinder allPairs(field.matrix, 0);
        const auto aStar = GenericPathFinder::CreateAStar(field.matrix, 0);
        const std::array thetas{GenericPathFinder::CreateThetaStar(field.matrix, 0, 0, 1, false),
                                GenericPathFinder::CreateThetaStar(field.matrix, 0, 0, 1, true)};
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            const int count = static_cast<int>(field.open.size());
            const int fromIndex = random.Range(0, count);
            const Cell from = field.open[fromIndex];
            // The offset runs from 1 to `count` - 1, so the two cells always differ. With 10 open
            // cells, index 7 and offset 5 give index 2.
            const Cell to = field.open[(fromIndex + random.Range(1, count)) % count];
            const auto costBy = [&](IPathFinder& finder) {
                return FindSingle(finder, from, to) ? finder.GetCost(to) : Field::Unreached;
            };
            // Take 4 steps with tolls of 2 at the source, 1 on the way and 3 at the destination.
            // This gives 4 + 1 + 3 = 8, A* gives 5 and the table gives 10. Such whole numbers are
            // exact in a float, so the costs can be compared for equality.
            const float cheapest = field.Dijkstra(from, to, true);
            const bool isReached = cheapest != Field::Unreached;
            reachedCount += isReached;

            EXPECT_EQ(costBy(breadthFirst), field.Dijkstra(from, to, false));
            // A best-first search enters its destination for nothing; the table charges for the source's cell too.
            EXPECT_EQ(costBy(*aStar), cheapest - *field.tolls[Field::IndexOf(to)]);
            allPairs.Process(from.Center(), {});
            EXPECT_EQ(allPairs.GetCost(to), isReached ? cheapest + *field.tolls[Field::IndexOf(from)] : -1);

            for (const auto& theta : thetas) {
                const PathTrace trace = FindSingle(*theta, from, to);
                ASSERT_EQ(trace.has_value(), isReached);
                for (std::size_t index = 1; trace && index < trace->size(); ++index) {
                    // Only the course of the path is checked here, not its cost, as these paths
                    // may cut across cells.
                    EXPECT_FALSE(field.CrossesWall((*trace)[index - 1], (*trace)[index]));
                }
            }
        }
    }
    // Guards against fields so closed that the checks would pass on empty results: more than half
    // of the 200 rounds must find a way.
    EXPECT_GT(reachedCount, 100);
}

} // namespace
} // namespace Vantrel
