#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// Pixels in memory, top row first.
struct Bitmap {
    /// Red, green, blue and alpha, not multiplied.
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);

    /// From the bytes of a PNG or JPEG file.
    static Bitmap Decode(std::string_view bytes);
    /// From SVG text, at the given width.
    static Bitmap Rasterize(std::string_view svg, int width);
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Beyond the edges, the edge pixels repeat.
    Bitmap Crop(int x, int y, int newWidth, int newHeight) const;
    /// Each new pixel is the average of the area it covers.
    Bitmap Resize(int newWidth, int newHeight) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Host
