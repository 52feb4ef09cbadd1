/*
 * Renders small scenes into bitmaps through Display::Render and checks single pixels: that a
 * sprite keeps its turn and mirroring, that a large fill is even, and that an outlined label fades
 * as a whole. The painter is used inside the callback, and the picture is examined after Render
 * has returned it.
 */
#include "host/core/Context.h"
#include "host/render/Display.h"
#include "support/AssetFolder.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

constexpr Color Black{0, 0, 0};

TEST(PainterTest, APictureOfAnySizeKeepsItsTurnAndItsMirroring) {
    const Testing::AssetFolder assets;
    assets.Write("art/corner.svg", R"(<svg width="20" height="20"><rect width="20" height="20" fill="#0000ff"/>
<rect x="10" width="10" height="10" fill="#ff0000"/></svg>)");
    for (const int side : {40, 1000}) {
        for (int pose = 0; pose < 8; ++pose) {
            const Vector2 middle = Vector2{0.5f, 0.5f} * static_cast<float>(side);
            // Poses 0 to 3 are quarter turns, and 4 to 7 repeat them with x mirrored; pose 6 is
            // half a turn, mirrored. Scaling by half the side makes the 2 by 2 rectangle fill the
            // picture.
            const Affine toScreen =
                Affine::From(middle, static_cast<float>(pose % 4 * 90), middle * Vector2{pose < 4 ? 1.0f : -1, 1});
            const Bitmap picture = Display::Render(side, side, Black, [&](Painter& painter) {
                painter.Draw({.toScreen = toScreen, .density = middle.x}, Sprite("corner"), Rect::Around({}, {2, 2}));
            });
            for (const float x : {-0.8f, -0.2f, 0.2f, 0.8f}) {
                for (const float y : {-0.8f, -0.2f, 0.2f, 0.8f}) {
                    const Vector2 at = toScreen.Apply({x, y});
                    // Screen y grows upwards but bitmap rows count down, hence the subtraction.
                    // With side 40 and pose 0, the point (0.2, 0.8) goes to (24, 36), which is
                    // column 24, row 4, in the red corner.
                    ASSERT_EQ(picture.At(RoundToInt(at.x), side - RoundToInt(at.y))[0], x > 0 && y > 0 ? 255 : 0)
                        << "side " << side << ", pose " << pose << ", at " << x << " " << y;
                }
            }
        }
    }
}

TEST(PainterTest, ALargeVeilShowsNoSeams) {
    const Testing::AssetFolder assets;
    const Bitmap picture = Display::Render(1001, 703, Black, [](Painter& painter) {
        // Reaches past the picture on all four sides, from -1.3 to 1002.7 and from -1.7 to 704.3,
        // so no pixel is an edge of the veil. Pieces that overlapped or left gaps would differ
        // from the first pixel.
        painter.Fill({.tint = Color{}.WithAlpha(0.5f)}, {-1.3f, -1.7f, 1004, 706});
    });
    EXPECT_GT(picture.pixels.front()[0], 100);
    EXPECT_EQ(std::ranges::count(picture.pixels, picture.pixels.front()), std::ssize(picture.pixels));
}

/// Seen through, an outlined label lets as much through everywhere, where its outlines overlap and where its fill
/// lies on them; unfaded, it covers what lies under it.
TEST(PainterTest, AnOutlinedLabelFadesAsOneLayer) {
    const Context context;
    const TextStyle style{.size = 60, .color = Color::Hex(0xffffff), .outline = 8};
    const TextLayout layout = TextLayout::Fit("0123", style, {400, 100});
    for (const float opacity : {0.2f, 0.5f, 1.0f}) {
        const Bitmap picture = Display::Render(300, 120, Color{0, 0, 0, 0}, [&](Painter& painter) {
            painter.DrawText(
                {.toScreen = Affine::From({150, 60}, 0, {1, 1}), .density = 1, .tint = Color{}.WithAlpha(opacity)},
                layout, style);
        });
        int most = 0;
        // The background is fully clear, so alpha comes from the label alone. Two layers at 0.5
        // laid over each other would reach about 191 instead of 127.5.
        for (const Bitmap::Pixel& pixel : picture.pixels) {
            most = std::max<int>(most, pixel[3]);
        }
        EXPECT_NEAR(most, opacity * 255, 1) << "at " << opacity;
    }
}

} // namespace
} // namespace Host
