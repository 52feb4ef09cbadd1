/*
 * Loads sprites from SVG sheets written into a temporary asset folder and checks their geometry,
 * their pixels and their error messages. A name such as "flag#right" picks the element with that
 * id from art/flag.svg, while "flag" takes the whole sheet.
 */
#include "host/render/Sprite.h"

#include "support/AssetFolder.h"
#include "support/Throws.h"

namespace Host {
namespace {

using Testing::RaisesWith;

constexpr const char* Sheet = R"(<svg width="20" height="10" data-pivot="5 8" data-border="1 2 3 4">
<g id="left"><rect width="10" height="10" fill="#ff0000"/></g>
<g id="right" display="none"><rect x="10" width="10" height="10" fill="#0000ff"/></g>
</svg>)";

TEST(SpriteTest, APartKeepsItsPlaceOnTheSheetAndShowsThoughItIsHidden) {
    const Testing::AssetFolder assets;
    assets.Write("art/flag.svg", Sheet);
    const Sprite part("flag#right");
    // The pivot (5, 8) becomes the origin and y turns upwards, so the lower left corner is 0 - 5 =
    // -5 and 8 - 10 = -2. The part keeps the bounds of the whole sheet.
    EXPECT_EQ(part.Bounds().Min(), (Vector2{-5, -2}));
    EXPECT_EQ(part.GetSource()->border.bottom, 4);

    const Bitmap pixels = part.Rasterize(40);
    ASSERT_EQ(pixels.height, 20);
    EXPECT_EQ(pixels.At(10, 10)[3], 0);
    // At 40 wide the sheet is doubled, so column 30 is x 15 on it, inside the right part.
    EXPECT_EQ(pixels.At(30, 10), (Bitmap::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(Sprite("flag").Rasterize(40).At(30, 10)[3], 0);
}

TEST(SpriteTest, APartIsDrawnWithWhatTheSheetSaysForAllOfIt) {
    const Testing::AssetFolder assets;
    assets.Write("art/lines.svg", R"(<svg width="20" height="20" stroke-linecap="round">
<g id="line"><path d="M5 10L15 10" stroke="#0000ff" stroke-width="6"/></g>
</svg>)");
    const Bitmap pixels = Sprite("lines#line").Rasterize(20);
    EXPECT_EQ(pixels.At(10, 10), (Bitmap::Pixel{0, 0, 255, 255}));
    // Beyond the end of the line, inside its round cap.
    EXPECT_EQ(pixels.At(16, 10), (Bitmap::Pixel{0, 0, 255, 255}));
}

TEST(SpriteTest, ErrorsNameTheFileAndThePlace) {
    for (const Testing::Damage& damage : std::vector<Testing::Damage>{
             {"</svg>", "", "flag.svg: byte "},
             {"width=\"20\"", "", "flag.svg: the svg element needs a width"},
             {"width=\"20\"", "width=\"1e9\"", "flag.svg: the svg element needs a width"},
             {"5 8", "5", "flag.svg: data-pivot"},
             {"1 2 3 4", "1 2 x", "flag.svg: data-border"},
             {"right", "middle", "flag#right: the sheet has no such part"},
         }) {
        const Testing::AssetFolder assets;
        // The folder is still empty here, so the error must name the missing file. The failure
        // must not be remembered either, as the same name is loaded again once the damaged sheet
        // is written.
        EXPECT_THAT([] { return Sprite("flag#right"); }, RaisesWith("art/flag.svg"));
        assets.Write("art/flag.svg", damage.AppliedTo(Sheet));
        EXPECT_THAT([] { return Sprite("flag#right"); }, RaisesWith(damage.complaint));
    }
}

} // namespace
} // namespace Host
