#pragma once

#include "host/core/Color.h"
#include "host/render/Sprite.h"
#include "host/render/detail/Sdl.h"
#include "host/render/detail/Skyline.h"

#include <map>
#include <span>
#include <string>
#include <tuple>

namespace Host {

/// Pixels in a texture, trimmed to what is not transparent.
struct Patch {
    /// Null when nothing is left.
    SDL_Texture* texture = nullptr;
    /// What the pixels cover: of a sprite, in its units from its lower left; of a glyph, in pixels from its
    /// cell's top left.
    Rect area;
    /// Texture coordinates of the area's lower left and upper right corners.
    Vector2 uvMin;
    Vector2 uvMax;
    /// The share of a sprite's height, from its foot up, that is opaque from side to side.
    float solidShare = 0;
};

/// A glyph of a label, placed in whole pixels from the label's origin, y up, at the top left of its cell.
struct LabelGlyph {
    char32_t code;
    int x;
    int y;
    Color fill;
    Color outline;
};

/// Rasterises sprites and glyphs as they are needed. Small ones share atlas pages; large ones get a
/// texture each.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// `density` is in pixels to a picture unit.
    const Patch& Get(const Sprite& sprite, float density);
    const Patch& GetGlyph(char32_t code, int pixelSize, int outline);
    const Patch& GetWhite();
    /// The glyphs' outlines and, over them, their fills, composed into one picture whose area is in pixels from the
    /// label's origin. The labels that have not been drawn for a few frames are let go as others come.
    const Patch& GetLabel(std::span<const LabelGlyph> glyphs, int pixelSize, int outline);
    /// Before each frame is drawn.
    void NextFrame() { ++_frame; }

    /// Between scenes: drops the large pictures that the scene just ended did not show, and starts the atlas
    /// afresh once it has grown, or when what it has left could not hold what that scene drew from it.
    void Trim();
    void Clear();

private:
    struct Entry {
        Patch patch;
        /// Held so that its address, which is the key, is not used again.
        std::shared_ptr<const Sprite::Source> source;
        SdlPointer<SDL_Texture> ownTexture;
        /// The pixels that it takes on the atlas.
        int atlasPixels = 0;
        bool isUsed = true;
    };

    struct Page {
        SdlPointer<SDL_Texture> texture;
        Skyline free;
    };

    /// The patch's area is in the bitmap's pixels, with y up from its top edge.
    Entry Store(const Bitmap& bitmap, bool isShared = true);
    /// Where on the atlas's pages a patch of that size goes.
    std::pair<SDL_Texture*, Skyline::Place> Place(int width, int height);
    SdlPointer<SDL_Texture> MakeTexture(int width, int height, bool isOpaque) const;
    /// The large pictures that have not been asked for since the scene began.
    void DropUnused();
    /// Until the renderer has let go of what was destroyed.
    void AwaitRenderer() const;

    SDL_Renderer& _renderer;
    std::map<std::pair<const Sprite::Source*, int>, Entry> _sprites;
    std::map<std::tuple<char32_t, int, int>, Entry> _glyphs;
    /// By what the label is made of, with the frame that last drew it.
    std::map<std::string, std::pair<Entry, long long>> _labels;
    long long _frame = 0;
    std::vector<Page> _pages;
};

} // namespace Host
