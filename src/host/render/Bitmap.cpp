#include "host/render/Bitmap.h"

#include "host/render/detail/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Host {
namespace {

using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

} // namespace

Bitmap ToBitmap(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        return ToBitmap(*Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "convert a picture"));
    }
    Bitmap bitmap(surface.w, surface.h);
    const auto* row = static_cast<const char*>(surface.pixels);
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y, row += surface.pitch) {
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Bitmap::Pixel));
    }
    return bitmap;
}

SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                  bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
               "wrap a picture");
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    return ToBitmap(*Own(IMG_Load_RW(Reading(bytes).get(), 0), "decode a picture"));
}

Bitmap Bitmap::Rasterize(std::string_view svg, int width) {
    return ToBitmap(*Own(IMG_LoadSizedSVG_RW(Reading(svg).get(), width, 0), "draw a picture"));
}

std::string Bitmap::EncodePng() const {
    Bitmap copy = *this;
    // More than the pixels take uncompressed.
    std::string bytes(pixels.size() * 5 + static_cast<std::size_t>(height) + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (IMG_SavePNG_RW(SurfaceOver(copy).get(), stream.get(), 0) != 0) {
        throw Error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Bitmap Bitmap::Crop(int x, int y, int newWidth, int newHeight) const {
    Bitmap cropped(newWidth, newHeight);
    for (int row = 0; row < newHeight; ++row) {
        for (int column = 0; column < newWidth; ++column) {
            cropped.At(column, row) = At(std::clamp(x + column, 0, width - 1), std::clamp(y + row, 0, height - 1));
        }
    }
    return cropped;
}

Bitmap Bitmap::Resize(int newWidth, int newHeight) const {
    const auto span = [](int index, int from, int to) {
        const int first = index * from / to;
        return std::pair{first, std::max(first + 1, (index + 1) * from / to)};
    };
    Bitmap resized(newWidth, newHeight);
    for (int row = 0; row < newHeight; ++row) {
        for (int column = 0; column < newWidth; ++column) {
            const auto [left, right] = span(column, width, newWidth);
            const auto [top, bottom] = span(row, height, newHeight);
            // Colours are weighted by alpha, so that what is transparent does not darken an edge.
            std::array<std::int64_t, 4> sum{};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    for (int channel = 0; channel < 4; ++channel) {
                        sum[channel] += std::int64_t{At(x, y)[3]} * (channel < 3 ? At(x, y)[channel] : 1);
                    }
                }
            }
            for (int channel = 0; channel < 4 && sum[3] > 0; ++channel) {
                const std::int64_t count = channel < 3 ? sum[3] : std::int64_t{right - left} * (bottom - top);
                resized.At(column, row)[channel] = static_cast<std::uint8_t>(sum[channel] / count);
            }
        }
    }
    return resized;
}

} // namespace Host
