#include "host/render/detail/TextureCache.h"

#include "host/core/Context.h"
#include "host/render/Text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Host {
namespace {

constexpr int PageWidth = 2048;
constexpr int PageHeight = 1024;
constexpr int LargestSharedSide = 480;
constexpr int LargestSide = 4094;
constexpr float BackdropPixels = 800 * 800;

/// What is not transparent, and one pixel round it for the filter to fade into.
SDL_Rect Trimmed(const Bitmap& bitmap) {
    const auto isShown = [&bitmap](int x, int y) { return bitmap.At(x, y)[3] != 0; };
    const auto isRowShown = [&](int y) {
        const auto row = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        return std::any_of(row, row + bitmap.width, [](Bitmap::Pixel pixel) { return pixel[3] != 0; });
    };
    int top = 0;
    while (top < bitmap.height && !isRowShown(top)) {
        ++top;
    }
    if (top == bitmap.height) {
        return {};
    }
    int bottom = bitmap.height - 1;
    while (!isRowShown(bottom)) {
        --bottom;
    }
    // Each row is searched only as far in as the sides found so far, which an opaque picture settles at once.
    int left = bitmap.width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x) {
            if (isShown(x, y)) {
                left = x;
                break;
            }
        }
        for (int x = bitmap.width - 1; x > right; --x) {
            if (isShown(x, y)) {
                right = x;
                break;
            }
        }
    }
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    return {left, top, std::min(bitmap.width, right + 2) - left, std::min(bitmap.height, bottom + 2) - top};
}

/// How many of the lowest rows let nothing through.
int SolidRows(const Bitmap& bitmap) {
    const auto gap =
        std::find_if(bitmap.pixels.rbegin(), bitmap.pixels.rend(), [](Bitmap::Pixel pixel) { return pixel[3] < 255; });
    return static_cast<int>(gap - bitmap.pixels.rbegin()) / bitmap.width;
}

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// Of the labels, as many as are kept once they are no longer drawn: the counters of a screen and a few of the
/// figures that they have just shown.
constexpr std::size_t KeptLabels = 48;

/// A picture of a glyph, its top left in whole pixels from the label's origin, y up.
struct Layer {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
    Color color;
};

/// `top` over `under`, neither multiplied by its alpha.
std::array<float, 4> Over(const std::array<float, 4>& top, const std::array<float, 4>& under) {
    const float alpha = top[3] + under[3] * (1 - top[3]);
    if (alpha <= 0) {
        return {};
    }
    std::array<float, 4> out{};
    for (int channel = 0; channel < 3; ++channel) {
        out[channel] = (top[channel] * top[3] + under[channel] * under[3] * (1 - top[3])) / alpha;
    }
    out[3] = alpha;
    return out;
}

} // namespace

const Patch& TextureCache::Get(const Sprite& sprite, float density) {
    const Vector2 size = sprite.Size();
    const float largest = std::min(1.0f, size.x / size.y) * LargestSide;
    const int width = std::max(1, RoundToInt(std::min(size.x * density, largest)));
    const std::pair key{sprite.GetSource().get(), width};
    if (const auto found = _sprites.find(key); found != _sprites.end()) {
        found->second.isUsed = true;
        return found->second.patch;
    }

    // A new backdrop replaces the last scene's, and the two are never held at once.
    if (size.x * size.y * density * density > BackdropPixels) {
        DropUnused();
    }
    Bitmap bitmap = sprite.Rasterize(width);
    // A last row that the picture covers only in part would show as a seam.
    const int height = std::clamp(FloorToInt(size.y * static_cast<float>(width) / size.x + 0.01f), 1, bitmap.height);
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * height);
    const Vector2 pixels = ToVector(bitmap.width, height);
    Entry entry = Store(bitmap);
    const auto toUnits = [&](Vector2 point) { return (point + Vector2{0, pixels.y}) / pixels * size; };
    entry.patch.area = Rect::Between(toUnits(entry.patch.area.Min()), toUnits(entry.patch.area.Max()));
    entry.patch.solidShare = static_cast<float>(SolidRows(bitmap)) / pixels.y;
    entry.source = sprite.GetSource();
    return (_sprites[key] = std::move(entry)).patch;
}

const Patch& TextureCache::GetGlyph(char32_t code, int pixelSize, int outline) {
    const auto [found, isNew] = _glyphs.try_emplace({code, pixelSize, outline});
    found->second.isUsed = true;
    if (isNew) {
        Vector2 origin;
        found->second = Store(Shared<Font>().Render(code, pixelSize, outline, origin));
        found->second.patch.area.x -= origin.x;
        found->second.patch.area.y += origin.y;
    }
    return found->second.patch;
}

const Patch& TextureCache::GetLabel(std::span<const LabelGlyph> glyphs, int pixelSize, int outline) {
    std::string key;
    const auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    add(pixelSize);
    add(outline);
    for (const LabelGlyph& glyph : glyphs) {
        add(glyph.code);
        add(glyph.x);
        add(glyph.y);
        add(glyph.fill);
        add(glyph.outline);
    }
    if (const auto found = _labels.find(key); found != _labels.end()) {
        found->second.second = _frame;
        return found->second.first.patch;
    }
    if (_labels.size() >= KeptLabels) {
        // Not those of the frame being drawn, which the renderer has yet to draw.
        std::erase_if(_labels, [this](const auto& item) { return item.second.second + 1 < _frame; });
    }

    // Every outline under every fill, as they would be drawn one after another.
    std::vector<Layer> layers;
    for (const int thickness : {outline, 0}) {
        for (const LabelGlyph& glyph : glyphs) {
            Vector2 origin;
            Bitmap bitmap = Shared<Font>().Render(glyph.code, pixelSize, thickness, origin);
            layers.push_back({std::move(bitmap), glyph.x - RoundToInt(origin.x), glyph.y + RoundToInt(origin.y),
                              thickness > 0 ? glyph.outline : glyph.fill});
        }
    }
    int left = layers.front().left;
    int right = left;
    int top = layers.front().top;
    int bottom = top;
    for (const Layer& layer : layers) {
        left = std::min(left, layer.left);
        right = std::max(right, layer.left + layer.bitmap.width);
        top = std::max(top, layer.top);
        bottom = std::min(bottom, layer.top - layer.bitmap.height);
    }
    std::vector<std::array<float, 4>> composed(static_cast<std::size_t>(right - left) * (top - bottom));
    for (const Layer& layer : layers) {
        for (int y = 0; y < layer.bitmap.height; ++y) {
            for (int x = 0; x < layer.bitmap.width; ++x) {
                const Bitmap::Pixel& pixel = layer.bitmap.At(x, y);
                const std::array<float, 4> source{layer.color.r * static_cast<float>(pixel[0]) / 255,
                                                  layer.color.g * static_cast<float>(pixel[1]) / 255,
                                                  layer.color.b * static_cast<float>(pixel[2]) / 255,
                                                  layer.color.a * static_cast<float>(pixel[3]) / 255};
                auto& under = composed[static_cast<std::size_t>(top - layer.top + y) * (right - left) +
                                       static_cast<std::size_t>(layer.left - left + x)];
                under = Over(source, under);
            }
        }
    }
    Bitmap bitmap(right - left, top - bottom);
    // What is left clear takes the colour of the outermost layer, into which the filter fades the edges.
    const Color rim = glyphs.front().outline;
    for (std::size_t index = 0; index < composed.size(); ++index) {
        const std::array<float, 4> pixel =
            composed[index][3] > 0 ? composed[index] : std::array{rim.r, rim.g, rim.b, 0.0f};
        for (int channel = 0; channel < 4; ++channel) {
            bitmap.pixels[index][channel] =
                static_cast<std::uint8_t>(RoundToInt(std::clamp(pixel[channel], 0.0f, 1.0f) * 255));
        }
    }
    Entry entry = Store(bitmap, false);
    entry.patch.area.x += static_cast<float>(left);
    entry.patch.area.y += static_cast<float>(top);
    return (_labels[key] = {std::move(entry), _frame}).first.patch;
}

const Patch& TextureCache::GetWhite() {
    const auto [found, isNew] = _glyphs.try_emplace({0, 0, 0});
    found->second.isUsed = true;
    if (isNew) {
        Bitmap white(1, 1);
        white.At(0, 0).fill(255);
        found->second = Store(white);
    }
    return found->second.patch;
}

void TextureCache::Trim() {
    DropUnused();
    long long usedPixels = 0;
    const auto count = [&usedPixels](auto& entries) {
        for (auto& [key, entry] : entries) {
            usedPixels += entry.isUsed ? entry.atlasPixels : 0;
            entry.isUsed = false;
        }
    };
    count(_sprites);
    count(_glyphs);
    _labels.clear();
    // Filling a second page would hold both at once. The first is drawn over rather than made again, since a
    // renderer may keep a texture that it drew last until it draws another.
    if (_pages.size() > 1 || (!_pages.empty() && _pages[0].free.Room() < usedPixels)) {
        std::erase_if(_sprites, [](const auto& item) { return !item.second.ownTexture; });
        _glyphs.clear();
        _pages.erase(_pages.begin() + 1, _pages.end());
        _pages[0].free = Skyline(PageWidth, PageHeight);
        AwaitRenderer();
    }
}

void TextureCache::Clear() {
    _sprites.clear();
    _glyphs.clear();
    _labels.clear();
    _pages.clear();
    AwaitRenderer();
}

void TextureCache::DropUnused() {
    if (std::erase_if(_sprites, [](const auto& item) { return item.second.ownTexture && !item.second.isUsed; }) > 0) {
        AwaitRenderer();
    }
}

void TextureCache::AwaitRenderer() const {
    // Mesa frees a texture only once the frames that drew it are done, and would otherwise hold a world's
    // backdrop beside the next one's.
    SDL_RenderFlush(&_renderer);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&_renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) {
            finish();
        }
    }
}

TextureCache::Entry TextureCache::Store(const Bitmap& bitmap, bool isShared) {
    const SDL_Rect kept = Trimmed(bitmap);
    Entry entry;
    if (kept.w == 0) {
        return entry;
    }
    entry.patch.area = Rect::Between(ToVector(kept.x, -kept.y - kept.h), ToVector(kept.x + kept.w, -kept.y));
    if (!isShared || std::max(kept.w, kept.h) > LargestSharedSide) {
        entry.ownTexture = MakeTexture(kept.w, kept.h, SolidRows(bitmap) == bitmap.height);
        entry.patch.texture = entry.ownTexture.get();
        entry.patch.uvMin = {0, 1};
        entry.patch.uvMax = {1, 0};
        SDL_UpdateTexture(entry.patch.texture, nullptr, &bitmap.At(kept.x, kept.y), bitmap.width * 4);
        return entry;
    }
    // The rim repeats the edge, so that tiles meet without a seam whatever the filter samples.
    const Bitmap padded = bitmap.Crop(kept.x - 1, kept.y - 1, kept.w + 2, kept.h + 2);
    const auto [page, place] = Place(padded.width, padded.height);
    const SDL_Rect area{place.x, place.y, padded.width, padded.height};
    SDL_UpdateTexture(page, &area, padded.pixels.data(), padded.width * 4);
    entry.patch.texture = page;
    entry.patch.uvMin = ToVector(area.x + 1, area.y + 1 + kept.h) / ToVector(PageWidth, PageHeight);
    entry.patch.uvMax = ToVector(area.x + 1 + kept.w, area.y + 1) / ToVector(PageWidth, PageHeight);
    entry.atlasPixels = area.w * area.h;
    return entry;
}

std::pair<SDL_Texture*, Skyline::Place> TextureCache::Place(int width, int height) {
    for (Page& page : _pages) {
        if (const auto place = page.free.Add(width, height)) {
            return {page.texture.get(), *place};
        }
    }
    Page& page = _pages.emplace_back(Page{MakeTexture(PageWidth, PageHeight, false), Skyline(PageWidth, PageHeight)});
    return {page.texture.get(), page.free.Add(width, height).value()};
}

SdlPointer<SDL_Texture> TextureCache::MakeTexture(int width, int height, bool isOpaque) const {
    auto texture = Own(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "make a texture");
    SDL_SetTextureBlendMode(texture.get(), isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace Host
