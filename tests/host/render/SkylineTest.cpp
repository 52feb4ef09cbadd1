/*
 * Packs rectangles into a page and checks that they stay inside it, stay apart and waste little.
 * One test feeds random sizes until enough are refused, the other tiles a page exactly and tries
 * sizes that cannot fit.
 */
#include "host/render/detail/Skyline.h"

#include <gtest/gtest.h>

#include <random>

namespace Host {
namespace {

struct Box {
    int x;
    int y;
    int width;
    int height;

    bool Overlaps(const Box& other) const {
        // Strict comparisons let boxes share an edge: one at x 0, 16 wide, does not overlap one at
        // 16.
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

TEST(SkylineTest, PlacesMixedSizesApartAndInsideUntilThePageIsFull) {
    constexpr int Width = 256;
    constexpr int Height = 128;
    Skyline page(Width, Height);
    std::mt19937 random(7);
    std::uniform_int_distribution side(3, 40);
    std::vector<Box> placed;
    long long area = 0;
    // Counts refusals in total, not in a row, since a smaller box may still fit after a large one
    // was refused.
    for (int refused = 0; refused < 50;) {
        const int width = side(random);
        const int height = side(random);
        const long long roomBefore = page.Room();
        const auto place = page.Add(width, height);
        if (!place) {
            ++refused;
            EXPECT_EQ(page.Room(), roomBefore);
            continue;
        }
        const Box box{place->x, place->y, width, height};
        ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.x + width <= Width && box.y + height <= Height);
        for (const Box& other : placed) {
            ASSERT_FALSE(box.Overlaps(other)) << placed.size();
        }
        placed.push_back(box);
        area += static_cast<long long>(width) * height;
        // Room may fall below the area not yet covered, as space under the skyline can be lost,
        // but must not exceed it.
        ASSERT_LE(page.Room(), Width * Height - area);
    }
    // Pictures of a game's sizes waste little of a page.
    EXPECT_GT(static_cast<double>(area) / (Width * Height), 0.75);
}

TEST(SkylineTest, FillsAPageExactlyWithWhatTilesIt) {
    Skyline page(64, 32);
    for (int index = 0; index < 8; ++index) {
        const auto place = page.Add(16, 16);
        ASSERT_TRUE(place);
        // Left to right, then up a row: index 5 goes to x 16, y 16.
        EXPECT_EQ(place->x, index % 4 * 16);
        EXPECT_EQ(place->y, index / 4 * 16);
    }
    EXPECT_EQ(page.Room(), 0);
    EXPECT_FALSE(page.Add(1, 1));
    EXPECT_FALSE(Skyline(64, 32).Add(65, 1));
    EXPECT_FALSE(Skyline(64, 32).Add(0, 5));
}

} // namespace
} // namespace Host
