#pragma once

#include "host/core/Color.h"
#include "host/render/Sprite.h"
#include "host/render/Text.h"

#include <memory>
#include <optional>
#include <span>

struct SDL_Renderer;

namespace Host {

struct Patch;
class TextureCache;

/// Where and how something is drawn.
struct Brush {
    /// The same brush inside a space of its own.
    Brush Within(const Affine& local) const { return {toScreen * local, density, tint}; }
    /// The same, for a space whose units are a lasting `factor` times as large.
    Brush Scaled(float factor) const {
        return {toScreen * Affine::From({}, 0, {factor, factor}), density * factor, tint};
    }
    Brush Tinted(Color color) const { return {toScreen, density, tint * color}; }

    Affine toScreen;
    /// Pixels to a unit, leaving out passing scale animations: the sharpness that pictures are rasterised for.
    float density = 1;
    Color tint;
};

/// Draws in batches onto one target, whose pixels count from the lower left.
class Painter {
public:
    struct Statistics {
        int drawCalls = 0;
        /// Covered on the target, counting overlaps.
        float pixels = 0;
    };

    explicit Painter(SDL_Renderer& renderer);
    ~Painter();

    void Begin(Vector2 targetSize, Color background);
    void End();
    Vector2 TargetSize() const { return _targetSize; }
    const Statistics& GetStatistics() const { return _statistics; }
    TextureCache& Textures() { return *_textures; }

    /// In target pixels; empty for all of it.
    void SetClip(std::optional<Rect> clip);
    const std::optional<Rect>& Clip() const { return _clip; }

    /// Stretches a sprite, or the middle of a nine-slice, over a rectangle.
    void Draw(const Brush& brush, const Sprite& sprite, const Rect& rect);
    /// Only a share of the sprite: from its left edge, or clockwise from the top.
    void DrawFilled(const Brush& brush, const Sprite& sprite, const Rect& rect, float share, bool isRadial);
    void Fill(const Brush& brush, const Rect& rect);
    /// With the middle of the text's box at the origin.
    void DrawText(const Brush& brush, const TextLayout& layout, const TextStyle& style);
    /// Rasterises now what a later `Draw` will need.
    void Prepare(const Brush& brush, const Sprite& sprite, const Rect& rect);
    /// The foot of what `Draw` would draw, for as far up as nothing shows through it.
    Rect SolidPart(const Brush& brush, const Sprite& sprite, const Rect& rect);

private:
    struct Batch;

    const Patch& PatchFor(const Brush& brush, const Sprite& sprite, const Rect& rect);
    /// Draws the piece `from` of a patch's space onto `to`.
    void AddQuad(const Brush& brush, const Patch& patch, const Rect& from, const Rect& to);
    void AddFan(const Brush& brush, const Patch& patch, std::span<const Vector2> corners, const Rect& from,
                const Rect& to);
    void Flush();

    SDL_Renderer& _renderer;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<Batch> _batch;
    Vector2 _targetSize;
    std::optional<Rect> _clip;
    Statistics _statistics;
};

} // namespace Host
