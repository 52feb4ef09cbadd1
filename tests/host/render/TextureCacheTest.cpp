#include "host/render/detail/TextureCache.h"

#include "host/render/Painter.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

constexpr int Side = 16;

Sprite Square(int side, Bitmap::Pixel color) {
    Bitmap bitmap(side, side);
    std::ranges::fill(bitmap.pixels, color);
    return Sprite(std::move(bitmap));
}

/// Draws onto one target through one painter, as a window does from scene to scene.
class Target {
public:
    /// The colour in the middle of the target, with the sprite stretched over it.
    Bitmap::Pixel Show(const Sprite& sprite) {
        _painter.Begin({Side, Side}, Color{0, 0, 0});
        // At a density that keeps the sprite's own size, whatever it is shown at.
        _painter.Draw({.density = sprite.Size().x / Side}, sprite, Rect::Between({}, {Side, Side}));
        _painter.End();
        return _bitmap.At(Side / 2, Side / 2);
    }

    TextureCache& Textures() { return _painter.Textures(); }

private:
    Bitmap _bitmap{Side, Side};
    SdlPointer<SDL_Surface> _surface = SurfaceOver(_bitmap);
    SdlPointer<SDL_Renderer> _renderer = Own(SDL_CreateSoftwareRenderer(_surface.get()), "draw into memory");
    Painter _painter{*_renderer};
};

TEST(TextureCacheTest, AFreshAtlasShowsNothingOfWhatItHeld) {
    constexpr Bitmap::Pixel Red{255, 0, 0, 255};
    constexpr Bitmap::Pixel Blue{0, 0, 255, 255};
    Target target;
    // More than a page holds, so that the next scene starts afresh.
    std::vector<Sprite> large;
    for (int index = 0; index < 10; ++index) {
        large.push_back(Square(470, {0, static_cast<std::uint8_t>(index * 20), 0, 255}));
        EXPECT_EQ(target.Show(large.back())[1], index * 20);
    }
    const Sprite red = Square(Side, Red);
    EXPECT_EQ(target.Show(red), Red);
    target.Textures().Trim();

    // These take the places of the first ones, on the page that is kept.
    const Sprite blue = Square(Side, Blue);
    EXPECT_EQ(target.Show(blue), Blue);
    EXPECT_EQ(target.Show(red), Red);
    // And one that was on the page that went is drawn again.
    EXPECT_EQ(target.Show(large.back())[1], 180);
}

} // namespace
} // namespace Host
