#pragma once

#include "host/core/Color.h"
#include "host/core/Math.h"
#include "host/render/Bitmap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

enum class TextAlign { Left, Center, Right };

/// Measures are in the units of whatever the text is drawn in.
struct TextStyle {
    float size = 40;
    Color color;
    float outline = 0;
    Color outlineColor = Color::Hex(0x3b2412);
    TextAlign align = TextAlign::Center;
};

/// UTF-8 text set in lines, which may colour a stretch with `<color=#rrggbb>` and `</color>`.
struct TextLayout {
    struct Glyph {
        char32_t code;
        /// The top left of its cell, from the middle of the box.
        Vector2 position;
        std::optional<Color> color;
    };

    /// Wraps at spaces and, if that is not enough, shrinks until the text fits a box of the given size.
    /// The lines are centred in its height.
    static TextLayout Fit(std::string_view text, const TextStyle& style, Vector2 box);

    std::vector<Glyph> glyphs;
    /// The size it was set in.
    float size = 0;
};

/// The game's one typeface.
class Font {
public:
    Font();
    ~Font();

    /// These two are for a size of 1.
    float Advance(char32_t code);
    float CellHeight() const { return _cellHeight; }

    /// White, and as tall as a cell plus the outline all round. `origin` gets the cell's top left in it.
    Bitmap Render(char32_t code, int pixelSize, int outline, Vector2& origin);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::map<char32_t, float> _advances;
    float _cellHeight = 0;
};

} // namespace Host
