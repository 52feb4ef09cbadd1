/*
 * Asks position finders on a 12 by 12 grid for the next point to walk to, and checks the point or
 * that there is none. The target reads `goal` through a callback, so a test moves it by assigning
 * `goal` before it calls `Find`. Blocks stay in the matrix until the test ends, so the order of
 * blocks and calls matters.
 */
#include "runtime/grid/Matrix.h"
#include "runtime/movement/PursuitFinders.h"
#include "runtime/movement/RoamingFinders.h"
#include "runtime/paths/GenericPathFinder.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantrel {
namespace {

struct PositionFindersTest : testing::Test {
    void Block(Cell cell) { matrix.AddBlock(cell, 1, 0); }
    std::unique_ptr<IPathFinder> AStar() const { return GenericPathFinder::CreateAStar(matrix, 0); }

    Host::Context context;
    Matrix matrix{12, 12};
    Vector2 goal;
    std::shared_ptr<ITarget> target = std::make_shared<CallbackTarget>([this] { return goal; });
};

TEST_F(PositionFindersTest, TurnPrefersItsSideThenTheOtherThenAheadThenBack) {
    const Vector2 up{0, 1};
    EXPECT_EQ(TurnPositionFinder(matrix, false, 0, 0).Find({2, 2}, up), (Vector2{3, 2}));
    TurnPositionFinder finder(matrix, true, 0, 0);
    // A start between cell centres gets no answer, whatever is free around it.
    EXPECT_EQ(finder.Find({2.5f, 2.5f}, up), std::nullopt);
    for (const Cell expected : {Cell{1, 2}, Cell{3, 2}, Cell{2, 3}, Cell{2, 1}}) {
        EXPECT_EQ(finder.Find({2, 2}, up), expected.Center());
        // The second number alone closes the cell to a finder made with limits of 0, so each pass
        // takes away the choice just made.
        matrix.AddBlock(expected, 0, 1);
    }
    EXPECT_EQ(finder.Find({2, 2}, up), std::nullopt);
}

TEST_F(PositionFindersTest, StraightGoesOnAlongAnAxisWhileItCan) {
    StraightPositionFinder finder(matrix, 0, 0);
    Block({4, 2});
    EXPECT_EQ(finder.Find({2, 2}, Vector2{1, 0}), (Vector2{3, 2}));
    EXPECT_EQ(finder.Find({3, 2}, Vector2{1, 0}), std::nullopt);
    EXPECT_EQ(finder.Find({2, 2}, Vector2{1, 1}), std::nullopt);
}

TEST_F(PositionFindersTest, TargetNeedsAClearRowOrColumn) {
    TargetPositionFinder finder(matrix, target, 5, 0.5f, 0, 0);
    const auto towards = [&](Vector2 point) {
        goal = point;
        return finder.Find({2, 0}, {});
    };
    EXPECT_EQ(towards({2.2f, 4}), (Vector2{2, 1}));
    EXPECT_EQ(towards({0, 0.2f}), (Vector2{1, 0}));
    EXPECT_EQ(towards({2, 5.5f}), std::nullopt);
    // An offset from the column of exactly 0.5 is already too much, while 0.2 above still counts
    // as in line.
    EXPECT_EQ(towards({2.5f, 4}), std::nullopt);
    Block({2, 4});
    EXPECT_EQ(towards({2.2f, 4}), std::nullopt);
}

TEST_F(PositionFindersTest, ChaseGivesUpWhenTheTargetOrTheWayToItIsTooFar) {
    ChasePositionFinder finder(target, 3, 3, 2, AStar());
    const auto towards = [&](Vector2 point) {
        goal = point;
        return finder.Find({2, 2}, {});
    };
    EXPECT_EQ(towards({5, 2}), (Vector2{3, 2}));
    EXPECT_EQ(towards({2.75f, 2}), (Vector2{2.75f, 2}));
    // (4, 4) takes 4 steps against a limit of 3. (2, 5) takes only 3, but all of them upwards,
    // where the limit is 2.
    EXPECT_EQ(towards({4, 4}), std::nullopt);
    EXPECT_EQ(towards({2, 5}), std::nullopt);
    Block({3, 2});
    EXPECT_EQ(towards({4, 2}), std::nullopt);
}

TEST_F(PositionFindersTest, EscapeFleesANearTargetAndWandersFromAFarOne) {
    EscapePositionFinder finder(matrix, target, 3, AStar(), 0);
    goal = {5, 6};
    EXPECT_EQ(finder.Find({5, 5}, {}), (Vector2{5, 4}));
    Block({5, 4});
    goal = {8, 5};
    // In a straight line (4, 5) would be farther from the target, 4 against about 3.16. Counted in
    // steps both are 4 away, and (5, 6) is taken.
    EXPECT_EQ(finder.Find({5, 5}, {}), (Vector2{5, 6}));

    goal = {11, 5};
    std::set<std::pair<float, float>> picks;
    // If the three free neighbours are equally likely, 40 draws miss one of them about three times
    // in ten million runs.
    for (int round = 0; round < 40; ++round) {
        const Vector2 pick = finder.Find({5, 5}, {}).value();
        picks.insert({pick.x, pick.y});
    }
    EXPECT_EQ(picks, (decltype(picks){{4, 5}, {5, 6}, {6, 5}}));
}

TEST_F(PositionFindersTest, ZigzagChangesSidesAndStopsShortOfWalls) {
    goal = {9, 5};
    ZigzagPositionFinder finder(std::make_unique<ChasePositionFinder>(target, 9, AStar()), matrix, 45, 2, 0, 0);
    const auto missBy = [&](std::optional<Vector2> direction, Vector2 leg) {
        return (finder.Find({5, 5}, direction).value() - Vector2{5, 5} - leg).Length();
    };
    EXPECT_LT(missBy({}, {1.4142f, 1.4142f}), 1e-3f);
    EXPECT_LT(missBy(Vector2{1, 1}, {1.4142f, -1.4142f}), 1e-3f);
    EXPECT_LT(missBy(Vector2{1, -1}, {1.4142f, 1.4142f}), 1e-3f);
    Block({6, 6});
    // The leg meets the corner of the blocked cell at (5.5, 5.5), 0.7071 along, and ends 0.5
    // before it: 0.2071 along the diagonal is 0.1464 on each axis.
    EXPECT_LT(missBy({}, {0.1464f, 0.1464f}), 1e-3f);
}

} // namespace
} // namespace Vantrel
