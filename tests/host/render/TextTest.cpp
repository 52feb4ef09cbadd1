/*
 * Lays out text with TextLayout::Fit and checks the glyphs that result: their colours, line
 * breaks, size and position. Shown turns a layout back into a string, so wrapping can be compared
 * directly.
 */
#include "host/render/Text.h"

#include "host/core/Context.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

struct TextTest : testing::Test {
    /// What shows of the text, with a line break wherever the glyphs move down.
    static std::u32string Shown(const TextLayout& layout) {
        std::u32string shown;
        for (std::size_t index = 0; index < layout.glyphs.size(); ++index) {
            // Lines run downwards while y grows upwards, so a smaller y means a new line.
            if (index > 0 && layout.glyphs[index].position.y < layout.glyphs[index - 1].position.y) {
                shown += '\n';
            }
            shown += layout.glyphs[index].code;
        }
        return shown;
    }

    static constexpr Vector2 Roomy{2000, 400};
    Context context;
};

TEST_F(TextTest, AColourTagTintsOnlyItsStretch) {
    const TextLayout layout = TextLayout::Fit("a<color=#ff0000>é</color>€", {}, Roomy);
    ASSERT_EQ(Shown(layout), U"aé€");
    EXPECT_FALSE(layout.glyphs[0].color);
    EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xff0000));
    EXPECT_FALSE(layout.glyphs[2].color);
}

TEST_F(TextTest, WrapsAtSpacesBeforeItShrinks) {
    // The width of eight o's at size 40. Nine o's and two spaces must wrap, while twelve o's
    // without a space have nowhere to break and must shrink.
    const float twoWords = 40 * 8 * Shared<Font>().Advance('o');
    const TextLayout wrapped = TextLayout::Fit("ooo ooo ooo\no", {.size = 40}, {twoWords, 400});
    // The space between the first two words leaves no glyph, so they read as six o's in a row.
    EXPECT_EQ(Shown(wrapped), U"oooooo\nooo\no");
    EXPECT_EQ(wrapped.size, 40);

    const TextLayout shrunk = TextLayout::Fit("oooooooooooo", {.size = 40}, {twoWords, 400});
    EXPECT_EQ(Shown(shrunk), U"oooooooooooo");
    EXPECT_GE(shrunk.glyphs.front().position.x, -twoWords / 2);
}

TEST_F(TextTest, TornTagsAndCharactersAreHarmless) {
    EXPECT_EQ(Shown(TextLayout::Fit("<color=#ff", {}, Roomy)), U"<color=#ff");
    EXPECT_EQ(Shown(TextLayout::Fit("<color=#f>", {}, Roomy)), U"<color=#f>");
    // A four-byte character cut after two bytes. The test leaves open what is shown for it, as
    // long as the text before it survives.
    EXPECT_TRUE(Shown(TextLayout::Fit("a\xf0\x9f", {}, Roomy)).starts_with(U"a"));
    EXPECT_TRUE(TextLayout::Fit("", {}, {0, 0}).glyphs.empty());
}

} // namespace
} // namespace Host
