#include "host/render/Bitmap.h"

#include "host/render/detail/Sdl.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <sstream>
#include <thread>

namespace Host {
namespace {

using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

/// The rasteriser's cost grows with the pixels times the shapes, so a large picture is drawn in bands, each
/// on a core of its own. Fewer pixels than this are not worth a thread.
constexpr int PixelsPerBand = 64 * 1024;
constexpr int MostBands = 8;
constexpr float LargestSide = 16384;

/// SDL works out the CPU's features when it is first asked, into statics that it does not guard, and keeps what it
/// found. Bands that ask at once can leave it sure that the CPU has no SSE2, and then it has no sample converters
/// for the rest of the run and no sound loads. So the thread that starts the bands asks first, once.
void LearnCpuFeatures() {
    [[maybe_unused]] static const std::size_t alignment = SDL_SIMDGetAlignment();
}

Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

Bitmap RasterizeWhole(std::string_view svg, int width) {
    return ToBitmap(*Own(IMG_LoadSizedSVG_RW(Reading(svg).get(), width, 0), "draw a picture"));
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

/// The rows of the picture from one to another, at `scale` pixels to a unit of the svg element's size.
Bitmap RasterizeBand(std::string_view svg, int width, float scale, int firstRow, int endRow) {
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    const pugi::xml_node root = document.child("svg");
    const float height = root.attribute("height").as_float();
    std::array<float, 4> view{0, 0, root.attribute("width").as_float(), height};
    if (std::string box = root.attribute("viewBox").value(); !box.empty()) {
        std::ranges::replace(box, ',', ' ');
        std::istringstream(box) >> view[0] >> view[1] >> view[2] >> view[3];
    }
    const float top = static_cast<float>(firstRow) / scale;
    const float bandHeight = static_cast<float>(endRow - firstRow) / scale;
    const float viewPerUnit = view[3] / height;
    SetAttribute(root, "height", fmt::format("{}", bandHeight));
    SetAttribute(root, "viewBox",
                 fmt::format("{} {} {} {}", view[0], view[1] + top * viewPerUnit, view[2], bandHeight * viewPerUnit));
    SetAttribute(root, "preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return RasterizeWhole(text.str(), width);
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
    pugi::xml_document document;
    pugi::xml_node root = document.load_buffer(svg.data(), svg.size()) ? document.child("svg") : pugi::xml_node();
    // The rasteriser would lay it on every shape, so that more shows where shapes overlap: it goes on the whole.
    if (const pugi::xml_attribute opacity = root.attribute("opacity")) {
        const float share = std::clamp(opacity.as_float(1), 0.0f, 1.0f);
        root.remove_attribute(opacity);
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        Bitmap whole = Rasterize(text.str(), width);
        for (Pixel& pixel : whole.pixels) {
            pixel[3] = static_cast<std::uint8_t>(std::lround(pixel[3] * share));
        }
        return whole;
    }
    const float scale = static_cast<float>(width) / root.attribute("width").as_float();
    // Rounded as the rasteriser rounds it.
    const float height = std::ceil(root.attribute("height").as_float() * scale);
    const int rows = height >= 1 && height <= LargestSide ? static_cast<int>(height) : 0;
    const auto cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const auto bands = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(width) * rows / PixelsPerBand, 1, std::min(MostBands, cores)));
    if (bands == 1) {
        return RasterizeWhole(svg, width);
    }

    LearnCpuFeatures();
    const auto firstRow = [rows, bands](int band) { return rows * band / bands; };
    const auto rasterizeBand = [=](int band) {
        return RasterizeBand(svg, width, scale, firstRow(band), firstRow(band + 1));
    };
    std::vector<std::future<Bitmap>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, rasterizeBand, band));
    }
    std::vector<Bitmap> parts;
    parts.push_back(rasterizeBand(0));
    for (std::future<Bitmap>& other : others) {
        parts.push_back(other.get());
    }

    Bitmap whole(parts.front().width, rows);
    for (int band = 0; band < bands; ++band) {
        const Bitmap& part = parts[band];
        const auto rowBytes = std::min(part.width, whole.width) * sizeof(Pixel);
        for (int row = 0; row < std::min(part.height, firstRow(band + 1) - firstRow(band)); ++row) {
            std::memcpy(&whole.At(0, firstRow(band) + row), &part.At(0, row), rowBytes);
        }
    }
    return whole;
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
