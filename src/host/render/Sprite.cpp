/*
 * Reads SVG sheets from the assets and turns them into sprites, one for the whole page and one for
 * each named group. `Pictures` keeps every sheet it has loaded, and sprites share their source, so
 * asking for the same path again reads no file. Pixels are made only when `Rasterize` is called.
 */
#include "host/render/Sprite.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace Host {
namespace {

// The error text below spells out this number, so the two must change together.
constexpr float LargestSide = 8192;

std::string Print(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

Sprite::Source ReadMeasures(pugi::xml_node root, const std::string& file) {
    Sprite::Source source{.size = {root.attribute("width").as_float(), root.attribute("height").as_float()}};
    // A missing attribute reads as 0 and fails here. The negated form also turns away values that
    // are not numbers.
    if (!(source.size.x >= 1 && source.size.y >= 1 && source.size.x <= LargestSide && source.size.y <= LargestSide)) {
        throw FileError(file, "the svg element needs a width and a height from 1 to 8192");
    }
    source.pivot = source.size / 2;
    if (std::istringstream pivot(root.attribute("data-pivot").value()); !pivot.str().empty()) {
        if (!(pivot >> source.pivot.x >> source.pivot.y)) {
            throw FileError(file, "data-pivot needs two numbers");
        }
        // The file measures down from the top, the source up from the bottom: with height 128, a
        // pivot at 100 becomes 28.
        source.pivot.y = source.size.y - source.pivot.y;
    }
    if (std::istringstream border(root.attribute("data-border").value()); !border.str().empty()) {
        if (!(border >> source.border.left >> source.border.top >> source.border.right >> source.border.bottom)) {
            throw FileError(file, "data-border needs four numbers");
        }
    }
    return source;
}

} // namespace

Sprite::Sprite(std::string_view path) {
    // "enemies/frog#head" loads enemies/frog and looks up head; without a mark the page itself is
    // taken.
    const auto mark = path.find('#');
    const Atlas& atlas = *Shared<Pictures>().Load(path.substr(0, mark));
    *this = mark == std::string_view::npos ? atlas.page : atlas.Find(path.substr(mark + 1));
    if (!_source) {
        throw FileError(path, "the sheet has no such part");
    }
}

Sprite::Sprite(Bitmap bitmap) {
    if (bitmap.pixels.empty()) {
        throw ArgumentError("The picture is empty", "bitmap");
    }
    // Read before the bitmap is moved from below.
    const Vector2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    _source = std::make_shared<Source>(Source{.bitmap = std::move(bitmap), .size = size, .pivot = size / 2});
}

Bitmap Sprite::Rasterize(int width) const {
    if (_source->svg.empty()) {
        // Height follows in proportion but never drops to 0: a 300 by 20 bitmap at width 10 would
        // otherwise get none.
        return _source->bitmap.Resize(width, std::max(1, width * _source->bitmap.height / _source->bitmap.width));
    }
    return Bitmap::Rasterize(_source->svg, width);
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = std::ranges::find(regions, name, &Region::name);
    return found == regions.end() ? Sprite() : found->sprite;
}

const std::shared_ptr<const Atlas>& Pictures::Load(std::string_view path) {
    // The returned reference stays valid while further sheets load, because map entries do not
    // move. A sheet that fails to load is not stored, so the next request reads it again.
    if (const auto found = _files.find(path); found != _files.end()) {
        return found->second;
    }
    const std::string file = Shared<Paths>().assets / "art" / fmt::format("{}.svg", path);
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw FileError(file, fmt::format("byte {}: {}", result.offset, result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    const Sprite::Source measures = ReadMeasures(root, file);
    const auto makeSprite = [&measures](std::string name, std::string svg) {
        // Every part takes the size, pivot and border of the whole sheet, so parts drawn at the
        // same place line up as they do on the page.
        auto source = std::make_shared<Sprite::Source>(measures);
        source->name = std::move(name);
        source->svg = std::move(svg);
        Sprite sprite;
        sprite._source = std::move(source);
        return sprite;
    };

    auto atlas = std::make_shared<Atlas>(Atlas{.page = makeSprite(std::string(path), text)});
    for (pugi::xml_node group : root.children("g")) {
        if (const std::string name = group.attribute("id").value(); !name.empty()) {
            // A group hidden on the sheet would otherwise be blank as a part too. The page was
            // made from the unchanged text, so there it stays hidden.
            group.remove_attribute("display");
            // The part keeps what the sheet's svg element says for all of it, such as how lines join.
            pugi::xml_document part;
            pugi::xml_node svg = part.append_child("svg");
            for (const pugi::xml_attribute attribute : root.attributes()) {
                svg.append_copy(attribute);
            }
            // Gradients and the like that the group refers to by id must be in the same document.
            // Without a defs element nothing is added.
            svg.append_copy(root.child("defs"));
            svg.append_copy(group);
            atlas->regions.push_back({name, makeSprite(fmt::format("{}#{}", path, name), Print(svg))});
        }
    }
    return _files[std::string(path)] = std::move(atlas);
}

} // namespace Host
