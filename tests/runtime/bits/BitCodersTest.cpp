/*
 * Packs values into one integer with the bit encoders and checks that the decoders return them
 * first in, first out.
 */
#include "runtime/bits/BitCoders.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

TEST(BitCoders, ValuesComeBackInTheOrderTheyWerePacked) {
    // 2011 is 1 + 5 * 2 + 125 * 16: true, then 5, then 1.25 times 100; the 64-bit 1 leaves no
    // trace.
    EXPECT_EQ(IntBitEncoder().Push(true).Push(std::int64_t{1}, 4).Push(5, 3).Push(1.25f, 2, 8).Value(), 2011);
    IntBitDecoder narrow(2011);
    EXPECT_TRUE(narrow.PopBoolean());
    EXPECT_EQ(narrow.PopInt(3), 5);
    EXPECT_EQ(narrow.PopFloat(2, 8), 1.25f);

    LongBitDecoder wide(LongBitEncoder().Push(std::int64_t{3}, 60).Push(15, 4).Value());
    EXPECT_EQ(wide.PopInt(60), 3);
    EXPECT_EQ(wide.PopInt(4), 15);
}

} // namespace
} // namespace Vantrel
