/*
 * Checks the conversions between directions, vectors and angles, and the geometry that places a
 * point among cells, moves it towards a target and trims a path. Angles run counter-clockwise from
 * Right at 0, and points halfway between cells are the main edge case. Input with no sensible
 * answer gives an empty optional, a logged error or an exception, depending on the function.
 */
#include "runtime/grid/PathUtils.h"

#include "runtime/grid/MoveDirectionExtensions.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using enum MoveDirection;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(MoveDirection, TurnsAndConvertsBothWays) {
    const std::tuple<MoveDirection, Vector2, float, MoveDirection> cases[] = {
        {Left, {-1, 0}, 180, Down}, {Right, {1, 0}, 0, Up}, {Up, {0, 1}, 90, Left}, {Down, {0, -1}, 270, Right}};
    for (const auto& [direction, vector, angle, leftTurn] : cases) {
        EXPECT_EQ(ToVector2(direction), vector);
        EXPECT_EQ(ToMoveDirection(vector * 3), direction);
        EXPECT_EQ(ComputeAngle(direction), angle);
        // Passes a negative angle that is slightly off, such as -180.0005 for Left, so both the
        // wrap into one turn and the tolerance are needed.
        EXPECT_EQ(ToMoveDirection(angle - 360.0005f), direction);
        EXPECT_EQ(GetLeftTurn(direction), leftTurn);
        // The delta counts quarter turns: one when going counter-clockwise, three the other way
        // round.
        EXPECT_EQ(GetDelta(direction, leftTurn, true), 1);
        EXPECT_EQ(GetDelta(direction, leftTurn, false), 3);
    }
    for (const Vector2 vector : {Vector2{}, Vector2{1, 1}, Vector2{NAN, 0}}) {
        EXPECT_EQ(ToMoveDirection(vector), std::nullopt);
    }
    EXPECT_THROW(GetOpposite(MoveDirection{4}), Host::ArgumentOutOfRangeError);

    Testing::LogWatch log;
    // 405 wraps to 45, midway between Right and Up; the call still returns Right but logs one
    // error.
    EXPECT_EQ(ToMoveDirection(405), Right);
    EXPECT_EQ(log.TakeErrors("Invalid angle: 405"), 1);
}

TEST(PathUtils, FindsTheCellsAroundAPoint) {
    using Cells = std::vector<DirectedCell>;
    EXPECT_EQ(PathUtils::FindFourWayPositions({2, 3}),
              (Cells{{{2, 4}, Up}, {{2, 2}, Down}, {{3, 3}, Right}, {{1, 3}, Left}}));
    EXPECT_EQ(PathUtils::FindNearestPositions({2, 3}), (Cells{{{2, 3}}}));
    // Halfway along one axis yields both cells, each with the direction that leads to it; halfway
    // along both axes yields four cells without a direction.
    EXPECT_EQ(PathUtils::FindNearestPositions({2, -0.5f}), (Cells{{{2, -1}, Down}, {{2, 0}, Up}}));
    EXPECT_EQ(PathUtils::FindNearestPositions({2.5f, 3.5f}), (Cells{{{2, 3}}, {{3, 3}}, {{2, 4}}, {{3, 4}}}));

    EXPECT_EQ(PathUtils::FindPosition({2.2f, 3}, Left), (Cell{2, 3}));
    EXPECT_EQ(PathUtils::FindPosition({2.2f, 3}, Up), std::nullopt);
    EXPECT_THROW(PathUtils::FindPosition({2.5f, 3.5f}, Left), Host::IndexOutOfRangeError);
}

TEST(PathUtils, TranslateStopsOnTheTarget) {
    const auto moved = [](float distance) { return PathUtils::Translate({1, 0}, {3, 0}, {1, 0}, distance); };
    EXPECT_THAT(moved(1.5f), FieldsAre(Vector2{2.5f, 0}, 0, false));
    // The remaining 0.000001 counts as arrival, and the result is the exact target with nothing
    // left over.
    EXPECT_THAT(moved(1.999999f), FieldsAre(Vector2{3, 0}, 0, true));
    EXPECT_THAT(moved(2.5f), FieldsAre(Vector2{3, 0}, 0.5f, true));
}

TEST(PathUtils, NormalizePathDropsNeedlessEnds) {
    const std::vector<Vector2> row{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_THAT(PathUtils::NormalizePath({0, 0}, {2, 0}, row), FieldsAre(ElementsAre(row[1]), 2));
    // The start has already passed row[0], so that point is dropped, while the end lies beyond
    // row[2], which stays. The length is 0.75 + 1 + 0.5 = 2.25.
    EXPECT_THAT(PathUtils::NormalizePath({0.25f, 0}, {2.5f, 0}, row), FieldsAre(ElementsAre(row[1], row[2]), 2.25f));
    EXPECT_THAT(PathUtils::NormalizePath({0, 0}, {1, 0}, std::span(row).first(2)), FieldsAre(ElementsAre(), 1));
    EXPECT_THROW(PathUtils::NormalizePath({}, {}, {}), Host::IndexOutOfRangeError);
}

} // namespace
} // namespace Vantrel
