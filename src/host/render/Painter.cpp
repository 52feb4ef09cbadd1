/*
 * Turns sprites, text and filled rectangles into textured triangles and hands them to SDL in
 * batches. A drawing call asks the texture cache for a patch, a picture rasterised for the density
 * at hand, and AddQuad and AddFan map pieces of it to the screen. Triangles gather while the
 * texture stays the same; a new texture, a new clip or End sends them off. A frame therefore runs
 * from Begin through the drawing calls to End. Heights count upward here and are turned over only
 * where values go to SDL.
 */
#include "host/render/Painter.h"

#include "host/render/detail/TextureCache.h"

namespace Host {
namespace {

/// In pixels.
constexpr float LargestTrianglePair = 400 * 400;

SDL_Color ToSdl(Color color) {
    const auto channel = [](float value) {
        // Tints may leave the range: unclamped, 1.2 would become 306 and wrap around to 50 in
        // eight bits.
        return static_cast<Uint8>(RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// The point of `to` that stands where `point` stands in `from`.
Vector2 Remap(Vector2 point, const Rect& from, const Rect& to) {
    // Linear on each axis: 0.5 in a span from 0 to 2 lands on 12.5 in one from 10 to 20. No side
    // of `from` may be zero.
    return to.Min() + (point - from.Min()) / from.Size() * to.Size();
}

Rect Whole(const Sprite& sprite) {
    return Rect::Between({}, sprite.Size());
}

/// Into how many pieces a side of that many pixels is cut.
int PieceCount(float pixels) {
    constexpr float LongestSide = 256;
    constexpr float MostPieces = 32;
    // A side of 256 pixels stays whole, 700 make 3 pieces, and 10000 would make 40 but stop at 32,
    // which bounds the work for a picture far larger than the target.
    return pixels > LongestSide ? static_cast<int>(std::min(std::ceil(pixels / LongestSide), MostPieces)) : 1;
}

} // namespace

// Triangles that wait for one SDL call. They share a texture, and the indices count from the start
// of this batch's vertices.
struct Painter::Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Painter::Painter(SDL_Renderer& renderer)
    : _renderer(renderer), _textures(std::make_unique<TextureCache>(renderer)), _batch(std::make_unique<Batch>()) {}

Painter::~Painter() = default;

void Painter::Begin(Vector2 targetSize, Color background) {
    _targetSize = targetSize;
    _statistics = {};
    _textures->NextFrame();
    // Emptied before SetClip, which flushes: triangles left from a frame that was broken off would
    // otherwise be drawn into this one.
    _batch->vertices.clear();
    _batch->indices.clear();
    SetClip(std::nullopt);
    const SDL_Color color = ToSdl(background);
    SDL_SetRenderDrawColor(&_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&_renderer);
}

void Painter::End() {
    Flush();
    // SDL queues its commands. Without this, a bitmap under a software renderer could be read
    // before the drawing has reached it.
    SDL_RenderFlush(&_renderer);
}

void Painter::SetClip(std::optional<Rect> clip) {
    // What has been gathered belongs under the old clip, hence the flush before the change. SDL
    // counts rows from the top: on a target 1080 high, a clip from 200 up to 1080 becomes row 0
    // with a height of 880.
    Flush();
    _clip = clip;
    const Rect rect = clip.value_or(Rect{});
    const SDL_Rect pixels{RoundToInt(rect.x), RoundToInt(_targetSize.y - rect.Max().y), RoundToInt(rect.width),
                          RoundToInt(rect.height)};
    SDL_RenderSetClipRect(&_renderer, clip ? &pixels : nullptr);
}

void Painter::Draw(const Brush& brush, const Sprite& sprite, const Rect& rect) {
    // Checked before the patch is fetched, so that a sprite outside the clip is not rasterised for
    // nothing.
    if (!sprite || !brush.toScreen.Bounds(rect).Overlaps(_clip.value_or(Rect::Between({}, _targetSize)))) {
        return;
    }
    const Patch& patch = PatchFor(brush, sprite, rect);
    if (!sprite.IsNineSlice()) {
        AddQuad(brush, patch, Whole(sprite), rect);
        return;
    }
    const Sprite::Border border = sprite.GetSource()->border;
    const Vector2 low{border.left, border.bottom};
    const Vector2 high{border.right, border.top};
    // Borders that do not fit shrink together: left and right borders of 20 each in a width of 10
    // get a factor of 0.25, so 5 each, and the middle column vanishes. They are never enlarged.
    const float shrink = std::min({1.0f, rect.width / (low.x + high.x), rect.height / (low.y + high.y)});
    const std::array from{Vector2{}, low, sprite.Size() - high, sprite.Size()};
    const std::array to{rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
    const auto cell = [](const auto& cuts, int x, int y) {
        return Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad(brush, patch, cell(from, x, y), cell(to, x, y));
        }
    }
}

void Painter::DrawFilled(const Brush& brush, const Sprite& sprite, const Rect& rect, float share, bool isRadial) {
    share = std::clamp(share, 0.0f, 1.0f);
    if (!isRadial && sprite.IsNineSlice()) {
        // The bar never gets narrower than it is high, which leaves room for its ends. At 100 by
        // 20, a share of 0.5 gives 20 + 80 * 0.5 = 60, and only a share of 0 gives no width.
        const float ends = std::min(rect.height, rect.width);
        Draw(brush, sprite, {rect.x, rect.y, share > 0 ? ends + (rect.width - ends) * share : 0, rect.height});
        return;
    }
    const Patch& patch = PatchFor(brush, sprite, rect);
    if (!isRadial) {
        // Picture and rectangle lose the same part, so what remains is uncovered rather than
        // squeezed.
        const auto cut = [share](Rect whole) { return Rect{whole.x, whole.y, whole.width * share, whole.height}; };
        AddQuad(brush, patch, cut(Whole(sprite)), cut(rect));
        return;
    }
    const auto onRim = [&patch](float degrees) {
        const Vector2 ray = Vector2{0, 1}.Rotated(-degrees);
        // Dividing by the longer component puts the ray on the rim of a square, which half the
        // area's size then stretches to the patch.
        return patch.area.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * patch.area.Size() / 2;
    };
    std::vector corners{patch.area.Center()};
    // Steps of 45 degrees hit each corner of the area, so the straight edges between points follow
    // the rim. A share of 0.3 gives 0, 45, 90 and finally 108 degrees. A share of 0 leaves two
    // points and no triangle.
    for (int degrees = 0; static_cast<float>(degrees) < share * 360; degrees += 45) {
        corners.push_back(onRim(static_cast<float>(degrees)));
    }
    corners.push_back(onRim(share * 360));
    AddFan(brush, patch, corners, Whole(sprite), rect);
}

void Painter::Fill(const Brush& brush, const Rect& rect) {
    const Patch& white = _textures->GetWhite();
    AddQuad(brush, white, white.area, rect);
}

void Painter::DrawText(const Brush& brush, const TextLayout& layout, const TextStyle& style) {
    const float exactSize = layout.size * brush.density;
    const int pixelSize = std::clamp(RoundToInt(exactSize), 4, 320);
    // Glyphs come in whole pixel sizes, and this scales them back to the layout's. A size of 10 at
    // density 2.33 is rasterised at 23 pixels, each 10/23 of a unit, so the text keeps its width
    // while the density changes.
    const float unitsPerPixel = layout.size / static_cast<float>(pixelSize);
    const int outline = style.outline > 0 ? std::max(1, RoundToInt(style.outline / style.size * exactSize)) : 0;
    if (outline > 0 && brush.tint.a < 1 && !layout.glyphs.empty()) {
        // Seen through, the outlines that overlap and the fills on them would let less through than the rest: the
        // label is composed as one picture first.
        std::vector<LabelGlyph> glyphs;
        glyphs.reserve(layout.glyphs.size());
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            glyphs.push_back({glyph.code, RoundToInt(glyph.position.x / unitsPerPixel),
                              RoundToInt(glyph.position.y / unitsPerPixel), glyph.color.value_or(style.color),
                              style.outlineColor});
        }
        const Patch& patch = _textures->GetLabel(glyphs, pixelSize, outline);
        // The label already holds its colours, so the brush's tint, with its alpha, is applied
        // once to the whole.
        AddQuad(brush, patch, patch.area,
                Rect::Between(patch.area.Min() * unitsPerPixel, patch.area.Max() * unitsPerPixel));
        return;
    }
    const auto drawAll = [&](int outline) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Patch& patch = _textures->GetGlyph(glyph.code, pixelSize, outline);
            const Color color = outline > 0 ? style.outlineColor : glyph.color.value_or(style.color);
            AddQuad(brush.Tinted(color), patch, patch.area,
                    Rect::Between(glyph.position + patch.area.Min() * unitsPerPixel,
                                  glyph.position + patch.area.Max() * unitsPerPixel));
        }
    };
    // All outlines go before the first fill, or a glyph's outline would cover the edge of its
    // neighbour's fill.
    if (outline > 0) {
        drawAll(outline);
    }
    drawAll(0);
}

void Painter::Prepare(const Brush& brush, const Sprite& sprite, const Rect& rect) {
    if (sprite) {
        // Only the cache is wanted here, not the result. The brush and rectangle have to match
        // those of the later Draw, since they decide the density asked for.
        PatchFor(brush, sprite, rect);
    }
}

Rect Painter::SolidPart(const Brush& brush, const Sprite& sprite, const Rect& rect) {
    const bool canHide = sprite && !sprite.IsNineSlice() && brush.tint.a >= 1;
    // A height of 0 means that nothing is hidden. It is the answer for nine-slices and translucent
    // tints, without fetching a patch.
    return {rect.x, rect.y, rect.width, canHide ? rect.height * PatchFor(brush, sprite, rect).solidShare : 0};
}

const Patch& Painter::PatchFor(const Brush& brush, const Sprite& sprite, const Rect& rect) {
    const Vector2 stretch = rect.Size() / sprite.Size();
    // A sprite of 2 by 1 over a rectangle of 6 by 2 is stretched 3 and 2 times; the smaller
    // counts, so a density of 108 becomes 216. The borders of a nine-slice are not stretched, so
    // it keeps the brush's density.
    const float factor = sprite.IsNineSlice() ? 1 : std::min(std::abs(stretch.x), std::abs(stretch.y));
    return _textures->Get(sprite, brush.density * factor);
}

void Painter::AddQuad(const Brush& brush, const Patch& patch, const Rect& from, const Rect& to) {
    // A patch may cover less than the sprite. Only the overlap is drawn, yet positions are still
    // mapped through the full `from` and `to`, so the overlap stays in its place.
    const Vector2 min{std::max(from.x, patch.area.x), std::max(from.y, patch.area.y)};
    const Vector2 max{std::min(from.Max().x, patch.area.Max().x), std::min(from.Max().y, patch.area.Max().y)};
    if (min.x >= max.x || min.y >= max.y) {
        return;
    }
    const auto onScreen = [&](Vector2 point) { return brush.toScreen.Apply(Remap(point, from, to)); };
    const Vector2 across = onScreen({max.x, min.y}) - onScreen(min);
    const Vector2 up = onScreen({min.x, max.y}) - onScreen(min);

    // SDL's software renderer overflows on large triangles. It copies an upright quad that is cut from its top
    // left instead, but rounds that to whole pixels and loses a quarter turn. So only a whole, large picture
    // that is not turned is cut that way, and anything else that is large is drawn in pieces.
    const bool isWhole = min == patch.area.Min() && max == patch.area.Max();
    // A picture mirrored along one axis has a negative product here and is therefore drawn in
    // pieces.
    const bool isCopied = isWhole && across.y == 0 && up.x == 0 && across.x * up.y > LargestTrianglePair;
    const bool minIsTopLeftOrOpposite = (across.x + up.x) * (across.y + up.y) < 0;
    // The first corner decides which diagonal the two triangles share. For an upright quad, `min`
    // is the lower left: when copied, the fan starts at the lower right and its diagonal meets the
    // top left; otherwise it starts at `min` and takes the other diagonal.
    const int firstCorner = isCopied == minIsTopLeftOrOpposite ? 0 : 1;
    const int columns = isCopied ? 1 : PieceCount(across.Length());
    const int rows = isCopied ? 1 : PieceCount(up.Length());
    const auto cut = [&](int column, int row) {
        // Neighbouring pieces compute a shared corner from the same numbers, and lerp is exact at
        // 0 and 1, so neither gaps nor a shifted outer edge arise.
        return Vector2{std::lerp(min.x, max.x, static_cast<float>(column) / static_cast<float>(columns)),
                       std::lerp(min.y, max.y, static_cast<float>(row) / static_cast<float>(rows))};
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::array corners{cut(column, row), cut(column + 1, row), cut(column + 1, row + 1), cut(column, row + 1)};
            std::ranges::rotate(corners, corners.begin() + firstCorner);
            AddFan(brush, patch, corners, from, to);
        }
    }
}

void Painter::AddFan(const Brush& brush, const Patch& patch, std::span<const Vector2> corners, const Rect& from,
                     const Rect& to) {
    const SDL_Color color = ToSdl(brush.tint);
    if (!patch.texture || color.a == 0) {
        return;
    }
    if (patch.texture != _batch->texture) {
        Flush();
        _batch->texture = patch.texture;
    }
    const int first = static_cast<int>(_batch->vertices.size());
    const Rect open = _clip.value_or(Rect::Between({}, _targetSize));
    // Starts inside out and grows with each corner, held to the open area. With an area from 0 to
    // 100, a quad from 80 to 130 counts as 20 wide, and one wholly outside counts as nothing. A
    // turned shape counts with its bounding box.
    Vector2 min = open.Max();
    Vector2 max = open.Min();
    for (const Vector2 corner : corners) {
        // Rounded well below a pixel, so that neighbours agree on their shared edge to the last bit.
        const Vector2 exact = brush.toScreen.Apply(Remap(corner, from, to)) * 16;
        // In sixteenths of a pixel: 10.03 becomes 160.48, then 160, and so 10.
        const Vector2 point = Vector2{std::round(exact.x), std::round(exact.y)} / 16;
        const Vector2 uv = Remap(corner, patch.area, Rect::Between(patch.uvMin, patch.uvMax));
        _batch->vertices.push_back({{point.x, _targetSize.y - point.y}, color, {uv.x, uv.y}});
        min = {std::max(open.x, std::min(point.x, min.x)), std::max(open.y, std::min(point.y, min.y))};
        max = {std::min(open.Max().x, std::max(point.x, max.x)), std::min(open.Max().y, std::max(point.y, max.y))};
    }
    // Each triangle starts at the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. The
    // shape must be convex or, like a radial fill, visible as a whole from that corner.
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        _batch->indices.insert(_batch->indices.end(), {first, first + corner - 1, first + corner});
    }
    _statistics.pixels += (max.x - min.x) * (max.y - min.y);
}

void Painter::Flush() {
    if (!_batch->indices.empty()) {
        SDL_RenderGeometry(&_renderer, _batch->texture, _batch->vertices.data(),
                           static_cast<int>(_batch->vertices.size()), _batch->indices.data(),
                           static_cast<int>(_batch->indices.size()));
        ++_statistics.drawCalls;
    }
    // Cleared even when nothing was drawn, as a fan of two corners leaves vertices without
    // indices. The texture is kept, so the next fan with the same one needs no further flush.
    _batch->vertices.clear();
    _batch->indices.clear();
}

} // namespace Host
