/*
 * Turns marked-up text into placed glyphs and renders single glyphs to bitmaps. `Fit` parses the
 * colour tags, wraps the glyphs into lines and shrinks the size until they fit the box, measuring
 * through the shared `Font`. Widths are in multiples of the font size until `Fit` scales them, so
 * one cached advance serves every size.
 */
#include "host/render/Text.h"

#include "host/core/Context.h"
#include "host/core/detail/FileStream.h"
#include "host/render/detail/Sdl.h"

#include <SDL_ttf.h>

#include <charconv>
#include <span>

namespace Host {
namespace {

constexpr int MeasuringSize = 256;
constexpr float LineSpacing = 1.15f;

using Glyph = TextLayout::Glyph;

// Reads one UTF-8 character from the front of a text that must not be empty. Bytes c3 a9 give 3
// from the lead, then 3 << 6 | 0x29 = 0xe9. A sequence cut short by the end uses the bytes there
// are.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    char32_t code = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (const char next : text.substr(1, length - 1)) {
        code = code << 6 | (next & 0x3f);
    }
    text.remove_prefix(std::min(length, text.size()));
    return code;
}

std::vector<Glyph> Parse(std::string_view text) {
    constexpr std::string_view Open = "<color=#";
    constexpr std::string_view Close = "</color>";
    std::vector<Glyph> glyphs;
    std::optional<Color> color;
    while (!text.empty()) {
        // Needs six characters between the # and the closing bracket; extra ones before the
        // bracket are skipped. A malformed tag falls through and shows as plain text.
        if (const auto end = text.starts_with(Open) ? text.find('>') : 0; end >= Open.size() + 6 && end != text.npos) {
            std::uint32_t rgb = 0;
            std::from_chars(&text[Open.size()], &text[Open.size() + 6], rgb, 16);
            color = Color::Hex(rgb);
            text.remove_prefix(end + 1);
        } else if (text.starts_with(Close)) {
            // Tags do not nest: this returns to no colour, not to the one before.
            color.reset();
            text.remove_prefix(Close.size());
        } else {
            glyphs.push_back({.code = TakeCodePoint(text), .color = color});
        }
    }
    return glyphs;
}

float Width(std::span<const Glyph> glyphs) {
    float width = 0;
    for (const Glyph& glyph : glyphs) {
        width += Shared<Font>().Advance(glyph.code);
    }
    return width;
}

/// A word longer than the width gets a line to itself.
std::vector<std::span<Glyph>> Wrap(std::span<Glyph> glyphs, float width) {
    std::vector<std::span<Glyph>> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    for (std::size_t index = 0; index <= glyphs.size(); ++index) {
        // The made-up line break past the end flushes the last line, so even an empty text gives
        // one line and `Fit` can subtract 1 from the count.
        const char32_t code = index < glyphs.size() ? glyphs[index].code : '\n';
        if (code != ' ' && code != '\n') {
            continue;
        }
        // Measured at each space or line end. With glyphs 1 wide and width 5, "aa bb cc" passes at
        // "aa bb", is too wide at the end, and breaks at the last space, which is dropped. Without
        // an earlier space in the line there is nowhere to break.
        if (lastSpace > start && Width(glyphs.subspan(start, index - start)) > width) {
            lines.push_back(glyphs.subspan(start, lastSpace - start));
            start = lastSpace + 1;
        }
        lastSpace = index;
        if (code == '\n') {
            lines.push_back(glyphs.subspan(start, index - start));
            start = index + 1;
        }
    }
    return lines;
}

} // namespace

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, Vector2 box) {
    // The lines are views into this vector, so it must not change while they are used.
    std::vector<Glyph> glyphs = Parse(text);
    TextLayout layout{.size = style.size};
    auto lines = Wrap(glyphs, box.x / layout.size);
    const auto height = [&] { return (static_cast<float>(lines.size() - 1) * LineSpacing + 1) * layout.size; };
    const auto isTooWide = [&](std::span<Glyph> line) { return Width(line) * layout.size > box.x; };
    // Two lines of size 1 need 2.15; in a box 2 high, one step to 0.92 brings them to 1.978. Lines
    // are wrapped anew each time, since smaller glyphs leave room for more. The quarter-size limit
    // ends the loop after at most 17 steps, even if the text still overflows.
    while (layout.size > style.size / 4 && (height() > box.y || std::ranges::any_of(lines, isTooWide))) {
        layout.size *= 0.92f;
        lines = Wrap(glyphs, box.x / layout.size);
    }

    Font& font = Shared<Font>();
    // The top of the first line's cell, with the box centred on 0: one line of size 1 and cell
    // height 1.2 starts at 0.6.
    Vector2 pen{0, (height() + (font.CellHeight() - 1) * layout.size) / 2};
    for (const std::span<Glyph> line : lines) {
        const float slack = box.x - Width(line) * layout.size;
        // In a box 16 wide, a line of 10 starts at -8, -5 or -2 for align values 0, 1 and 2.
        pen.x = slack * static_cast<float>(style.align) / 2 - box.x / 2;
        for (Glyph glyph : line) {
            glyph.position = pen;
            pen.x += font.Advance(glyph.code) * layout.size;
            if (glyph.code > ' ') {
                layout.glyphs.push_back(glyph);
            }
        }
        pen.y -= LineSpacing * layout.size;
    }
    return layout;
}

// Two faces of one font, because `Render` changes the size and outline of its face while `Advance`
// counts on `MeasuringSize`.
struct Font::Faces {
    using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    static Face Open() {
        Face face(TTF_OpenFontRW(OpenFileStream(BRASSWICK_FONT), 1, MeasuringSize), &TTF_CloseFont);
        if (!face) {
            throw FileError(BRASSWICK_FONT, SDL_GetError());
        }
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    Face measuring = Open();
    Face drawing = Open();
};

Font::Font() {
    TTF_Init();
    _faces = std::make_unique<Faces>();
    _cellHeight = static_cast<float>(TTF_FontHeight(_faces->measuring.get())) / MeasuringSize;
}

Font::~Font() {
    // The faces must close before the library shuts down; left to the member's own destructor,
    // they would close after it.
    _faces.reset();
    TTF_Quit();
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

Bitmap Font::Render(char32_t code, int pixelSize, int outline, Vector2& origin) {
    TTF_Font* face = _faces->drawing.get();
    TTF_SetFontSize(face, pixelSize);
    // The metrics are taken without an outline, which is then added by hand. With outline 2 and a
    // glyph reaching 3 left of the pen, the origin's x is 5.
    TTF_SetFontOutline(face, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    origin = {static_cast<float>(outline + std::max(0, -left)),
              static_cast<float>(outline + std::max(0, top - TTF_FontAscent(face)))};
    TTF_SetFontOutline(face, outline);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    return surface ? ToBitmap(*surface) : Bitmap(1, 1);
}

} // namespace Host
