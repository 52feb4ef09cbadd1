/*
 * Exercises the sparse cell map, the block and neighbour bookkeeping of the grid, and the ray
 * queries that read it. Blocks carry a mask and a cost: a caller passes when its own mask holds
 * the block's bits, and then pays the sum of the costs. Neighbour lists and rays both depend on
 * those costs, so the later tests add blocks first and then check what a query returns. Hits are
 * fractions of the ray, not distances.
 */
#include "runtime/grid/Matrix.h"

#include "runtime/grid/Traversal.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Optional;

TEST(CellMap, KeepsFarAndNegativeCellsApartAndForgetsThemWhenCleared) {
    CellMap<int> map;
    // Multiples of 64 and 128 leave the low six bits of both coordinates zero, so a hash that
    // leaned on low bits would put these keys together.
    const auto cellOf = [](int index) { return Cell{index * 64, -index * 128}; };
    for (int index = -9; index < 9; ++index) {
        map[cellOf(index)] = index;
    }
    for (int index = -9; index < 9; ++index) {
        EXPECT_THAT(map.Find(cellOf(index)), testing::Pointee(index));
    }
    map.clear();
    EXPECT_EQ(map.Find(cellOf(1)), nullptr);
    // Indexing inserts a zero for an absent key, so the lookup that expects null has to come
    // first.
    EXPECT_EQ(map[cellOf(1)], 0);
}

TEST(Matrix, ACellCostsTheSumOfItsBlocksForThoseWhoMayCrossThemAll) {
    Matrix matrix(3, 3);
    const Cell cell{-4, 7};
    EXPECT_EQ(matrix.GetCost(cell, 0), 0);
    const int first = matrix.AddBlock(cell, 1, 1.5f);
    const int second = matrix.AddBlock(cell, 2, 2);
    EXPECT_EQ(matrix.GetCost(cell, 3), 3.5f);
    // Mask 1 lacks bit 2 of the second block, so the answer is no cost at all rather than a
    // partial 1.5.
    EXPECT_EQ(matrix.GetCost(cell, 1), std::nullopt);

    EXPECT_TRUE(matrix.RemoveBlock(second));
    EXPECT_FALSE(matrix.RemoveBlock(second));
    EXPECT_EQ(matrix.GetCost(cell, 1), 1.5f);

    matrix.RemoveBlock(cell);
    EXPECT_EQ(matrix.GetCost(cell, 0), 0);
    // Once the whole cell is cleared, the id in first throws, whereas removing second twice above
    // merely returned false while the cell still held a block.
    for (const int id : {first, -1, 2}) {
        EXPECT_THROW(matrix.RemoveBlock(id), Host::KeyNotFoundError);
    }
}

TEST(Matrix, NeighborsFollowChangesAndAHeldListStaysAsItWas) {
    Matrix matrix(3, 3);
    EXPECT_THAT(matrix.GetNeighborPositions({1, 1}, 0),
                ElementsAre(Neighbor{{0, 1}}, Neighbor{{2, 1}}, Neighbor{{1, 2}}, Neighbor{{1, 0}}));
    const auto corner = [&](int mask) { return matrix.GetNeighborPositions({0, 0}, mask); };
    const NeighborList held = corner(0);

    matrix.Link({0, 0}, {2, 2});
    const NeighborList linked = corner(0);
    EXPECT_THAT(linked, ElementsAre(Neighbor{{1, 0}}, Neighbor{{0, 1}}, Neighbor{{2, 2}}));
    matrix.Link({0, 0}, {2, 2});
    // Equal begin pointers show that repeating a link neither adds an entry nor rebuilds the
    // stored list.
    EXPECT_EQ(corner(0).begin(), linked.begin());
    EXPECT_THAT(corner(1), testing::ElementsAreArray(linked.begin(), linked.end()));

    matrix.AddBlock({1, 0}, 1, 4);
    EXPECT_THAT(corner(0), ElementsAre(Neighbor{{0, 1}}, Neighbor{{2, 2}}));
    matrix.AddBlock({2, 2}, 2, 0);
    EXPECT_THAT(corner(0), ElementsAre(Neighbor{{0, 1}}));
    EXPECT_THAT(corner(1), ElementsAre(Neighbor{{1, 0}, 4}, Neighbor{{0, 1}}));
    EXPECT_THAT(held, ElementsAre(Neighbor{{1, 0}}, Neighbor{{0, 1}}));
}

TEST(Matrix, MayBeAsLargeAsItsCoordinates) {
    constexpr int Size = std::numeric_limits<int>::max();
    Matrix matrix(Size, Size);
    matrix.AddBlock({Size, Size}, 1, 0);
    // The column Size is already one past the last, so only the step to the left lands inside.
    // Size + 1 would overflow an int.
    EXPECT_THAT(matrix.GetNeighborPositions({Size, 0}, 0), ElementsAre(Neighbor{{Size - 1, 0}}));
}

TEST(Matrix, RaysStopWhereTheyEnterABlockedOrCostlyCell) {
    Matrix matrix(5, 5);
    matrix.AddBlock({2, 0}, 1, 0);
    matrix.AddBlock({0, 3}, 0, 2);
    // Cells reach half a unit around their centre. From 0 to 3 the blocked cell 2 is entered at
    // 1.5, giving 1.5 / 3 = 0.5. A start inside the cell gives a negative entry, (1.5 - 2) / 2 =
    // -0.25, which the naive version reports as 0.
    const struct {
        Vector2 from, to;
        float maxCost;
        RayHit hit, naiveHit;
    } cases[] = {
        {{0, 0}, {3, 0}, 0, 0.5f, 0.5f},   {{4, 0}, {0, 0}, 0, 0.375f, 0.375f},
        {{0, 1}, {3, 1}, 0, {}, {}},       {{0, 0}, {0, 4}, 1, 0.625f, 0.625f},
        {{0, 0}, {0, 4}, 2, {}, {}},       {{1, 0}, {3, 2}, 0, 0.25f, 0.25f},
        {{2, 0}, {4, 0}, 0, -0.25f, 0.0f}, {{2, 0}, {2, 0}, 0, std::numeric_limits<float>::lowest(), 0.0f},
        {{1, 1}, {1, 1}, 0, {}, {}},
    };
    for (const auto& ray : cases) {
        SCOPED_TRACE(&ray - cases);
        EXPECT_EQ(matrix.Raycast(ray.from, ray.to, 0, ray.maxCost), ray.hit);
        EXPECT_EQ(RaycastNaive(matrix, ray.from, ray.to, 0, ray.maxCost), ray.naiveHit);
    }
    for (const float bad : {NAN, INFINITY, 1e20f}) {
        EXPECT_THROW(matrix.Raycast({}, {0, bad}, 0, 0), Host::ArgumentOutOfRangeError);
    }
}

TEST(Matrix, AThickRayTakesTheEarlierHitOfItsTwoSides) {
    Matrix matrix(5, 3);
    matrix.AddBlock({3, 2}, 1, 0);
    EXPECT_EQ(Raycast(matrix, {0, 1}, {4, 1}, 0, 0, 0.4f), std::nullopt);
    // The last argument offsets each side from the centre line. At 0.4 the upper side runs at y =
    // 1.4, below the cell that begins at 1.5; at 0.6 it runs at 1.6 and enters at 2.5 / 4 = 0.625.
    EXPECT_THAT(Raycast(matrix, {0, 1}, {4, 1}, 0, 0, 0.6f), Optional(FloatNear(0.625f, 1e-6f)));
    matrix.AddBlock({1, 0}, 1, 0);
    EXPECT_THAT(Raycast(matrix, {0, 1}, {4, 1}, 0, 0, 0.6f), Optional(FloatNear(0.125f, 1e-6f)));
}

} // namespace
} // namespace Vantrel
