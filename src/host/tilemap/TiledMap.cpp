/*
 * Reads Tiled's XML into tile layers and refuses what would look different in the game. `Parse`
 * finds the map's one tileset, loads it through a cache shared by the whole run, checks the map
 * against it and then walks the layers, groups included. Helpers for layers throw a plain `Error`
 * that says only what is wrong; `ReadLayers` adds the file and the layer's name. Paths taken from
 * the text go through `WithinAssets` before they are used.
 */
#include "host/tilemap/TiledMap.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <optional>

namespace Host {
namespace {

namespace fs = std::filesystem;

// In cells. It also keeps width times height, at most 4194304, well within an int in `ReadCells`.
constexpr int LargestSide = 2048;

// An entry is null until its tileset has been read in full.
struct LoadedTilesets {
    std::map<fs::path, std::shared_ptr<const Tileset>> byPath;
};

// The node returned belongs to `document`, which the caller must keep for as long as it uses the
// node.
pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text, const fs::path& file, const char* name) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw FileError(file.string(), fmt::format("line {}: {}", line, result.description()));
    }
    if (!document.child(name)) {
        throw FileError(file.string(), fmt::format("there is no {} element", name));
    }
    return document.child(name);
}

/// The path relative to the assets of a file that `from` names as `source`, unless that leads out of them: a
/// level is read from the assets alone, wherever its text may point. A link inside the assets may lead out of them
/// too, so what counts is where the path leads on disk.
std::optional<fs::path> WithinAssets(const fs::path& from, std::string_view source) {
    const fs::path path = (from.parent_path() / source).lexically_normal();
    // Once normalized, a path that climbs out begins with "..": "maps/../../x" becomes "../x". An
    // absolute `source` replaces the parent folder when joined, and is caught here as well. The
    // test for an empty path comes first, since `begin` may not be dereferenced without it.
    if (path.empty() || path.is_absolute() || path.has_root_name() || *path.begin() == "..") {
        return std::nullopt;
    }
    const fs::path& assets = Shared<Paths>().assets;
    std::error_code error;
    const fs::path root = fs::canonical(assets, error);
    if (error) {
        // Reading it then names what is missing.
        return path;
    }
    // The weak form accepts a file that does not exist, so that a missing file is reported by the
    // reading of it and not as one outside the assets.
    const fs::path resolved = fs::weakly_canonical(assets / path, error);
    // Compares whole path components, all of the root's having to match. As plain text,
    // "/data/assets2" would pass for something inside "/data/assets".
    if (error || std::ranges::mismatch(root, resolved).in1 != root.end()) {
        return std::nullopt;
    }
    return path;
}

/// Tiled flips along the diagonal first and then across; a tile here is flipped first and then turned.
Tile FromGlobalId(std::uint32_t globalId, std::uint32_t firstId) {
    const bool isAcross = (globalId >> 31 & 1) != 0;
    const bool isUpright = (globalId >> 30 & 1) != 0;
    const bool isDiagonal = (globalId >> 29 & 1) != 0;
    // Tiled's clockwise quarter turn sets the across and diagonal bits, and comes out here as a
    // turn with no flip. The subtraction is unsigned: id 2 with a first id of 5 wraps and becomes
    // -3 as an int, which `ReadCells` refuses.
    return {.id = static_cast<int>((globalId & 0x1fffffff) - firstId),
            .isFlippedX = isDiagonal ? isUpright : isAcross,
            .isFlippedY = isDiagonal ? !isAcross : isUpright,
            .isRotated = isDiagonal};
}

/// What a layer or a group says of how it is shown, which the game could only show otherwise.
void RefuseLooks(pugi::xml_node element) {
    // An attribute that is absent stands for its default, in this check and those below, so only a
    // layer that departs from the defaults is refused.
    if (const auto visible = element.attribute("visible"); visible && !visible.as_bool()) {
        throw Error("it is hidden");
    }
    if (const auto opacity = element.attribute("opacity"); opacity && opacity.as_double() != 1) {
        throw Error(fmt::format("its opacity is {}, and the game draws every layer opaque", opacity.value()));
    }
    if (element.attribute("offsetx").as_double() != 0 || element.attribute("offsety").as_double() != 0) {
        throw Error(fmt::format("it is offset by {} and {} pixels", element.attribute("offsetx").as_double(),
                                element.attribute("offsety").as_double()));
    }
    if (element.attribute("tintcolor")) {
        throw Error("it is tinted");
    }
    if (element.attribute("parallaxx").as_double(1) != 1 || element.attribute("parallaxy").as_double(1) != 1) {
        throw Error("it scrolls at a parallax");
    }
    if (element.child("properties").child("property")) {
        throw Error("it has properties, which are not read");
    }
}

void ReadCells(pugi::xml_node element, std::uint32_t firstId, TileLayer& layer) {
    const int width = element.attribute("width").as_int();
    const int height = element.attribute("height").as_int();
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide) {
        throw Error("its size is out of range");
    }
    // A missing encoding reads as an empty string, so cells stored as XML elements are refused
    // too.
    if (std::string_view(element.child("data").attribute("encoding").value()) != "csv" ||
        element.child("data").attribute("compression")) {
        throw Error("it is not stored as CSV");
    }
    const Tileset& tileset = *layer.GetTileset();
    // Set before any cell, so that empty rows and columns at the edges still count towards the
    // size; `Place` needs the top row to count from.
    layer.SetBounds({0, 0, width - 1, height - 1});
    std::string_view text = element.child_value("data");
    const auto skipSeparators = [&text] {
        // At the end of the text the search finds nothing and returns the largest size there is,
        // which `min` cuts down to what is left. A run of separators counts as one.
        text.remove_prefix(std::min(text.find_first_not_of(", \t\r\n"), text.size()));
    };
    for (int index = 0; index < width * height; ++index) {
        skipSeparators();
        std::uint32_t globalId = 0;
        // Fails on an empty text, so a layer with too few cells is refused at the first one
        // missing.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), globalId);
        text.remove_prefix(end - text.data());
        const Tile tile = FromGlobalId(globalId, firstId);
        const int column = index % width;
        const int row = index / width;
        // `NoId` itself is refused along with what is above it, since it marks an empty tile and
        // larger ids do not fit the word's 16 bits. A global id of 0 is let through, as its tile
        // id means nothing.
        if (error != std::errc{} || (globalId != 0 && (tile.id < 0 || tile.id >= Tile::NoId))) {
            throw Error(fmt::format("there is no valid tile in column {}, row {}", column, row));
        }
        if (globalId == 0) {
            continue;
        }
        if (!tileset.pictures.contains(tile.id)) {
            throw Error(fmt::format("column {}, row {} holds tile {}, which {} does not have", column, row, tile.id,
                                    tileset.file));
        }
        // The file counts rows from the top and the layer from the bottom: in a layer 10 high, row
        // 0 goes to y 9.
        layer.SetWord(column, height - 1 - row, tile.Word());
    }
    skipSeparators();
    if (!text.empty()) {
        throw Error("it has more cells than its size allows");
    }
}

/// The layers of `parent` from the bottom up, those of a group in its place, as the editor draws them.
void ReadLayers(pugi::xml_node parent, const std::string& group, std::uint32_t firstId,
                const std::shared_ptr<const Tileset>& tileset, TiledMap& map) {
    for (const pugi::xml_node element : parent.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = element.name();
        // A layer "floor" in the group "cave" becomes "cave/floor", and deeper groups add their
        // names in the same way.
        const std::string name = group + element.attribute("name").value();
        try {
            if (kind == "layer") {
                RefuseLooks(element);
                ReadCells(element, firstId, map.layers.emplace_back(tileset));
                // One name for each layer added, in the same order, because `Place` finds the name
                // by the layer's index.
                map.layerNames.push_back(name);
            } else if (kind == "group") {
                RefuseLooks(element);
            } else if (kind == "objectgroup") {
                throw Error("it is an object layer, which is not read");
            } else if (kind == "imagelayer") {
                throw Error("it is an image layer, which is not read");
            } else if (kind != "properties" && kind != "tileset" && kind != "editorsettings") {
                throw FileError(map.file, fmt::format("the element <{}> is not read", kind));
            }
        } catch (const FileError&) {
            // It names its file already, and goes on as it is.
            throw;
        } catch (const Error& error) {
            throw FileError(map.file,
                            fmt::format("{} \"{}\": {}", kind == "group" ? "group" : "layer", name, error.what()));
        }
        if (kind == "group") {
            // The group's own looks have been checked by now. Its layers are added before the next
            // sibling's, which keeps the order from the bottom up.
            ReadLayers(element, name + "/", firstId, tileset, map);
        }
    }
}

} // namespace

TiledMap TiledMap::Load(const fs::path& path) {
    return Parse(ReadFile(Shared<Paths>().assets / path), path);
}

TiledMap TiledMap::Parse(std::string_view text, const fs::path& path) {
    pugi::xml_document document;
    const pugi::xml_node root = ParseRoot(document, text, path, "map");
    const pugi::xml_node reference = root.child("tileset");
    // Without any tileset `reference` is a null node, whose attributes read as absent, so that
    // case ends here too.
    if (!reference.attribute("source") || reference.next_sibling("tileset")) {
        throw FileError(path.string(), "a map needs exactly one tileset, in a file of its own");
    }
    const std::string_view source = reference.attribute("source").value();
    const std::optional<fs::path> tilesetPath = WithinAssets(path, source);
    if (!tilesetPath) {
        throw FileError(path.string(), fmt::format("its tileset \"{}\" is not in the assets folder", source));
    }
    const auto tileset = LoadTileset(*tilesetPath);

    TiledMap map{.file = path};
    if (const std::string_view orientation = root.attribute("orientation").as_string("orthogonal");
        orientation != "orthogonal") {
        throw FileError(map.file, fmt::format("it is {}, and only orthogonal maps are read", orientation));
    }
    if (root.attribute("infinite").as_bool()) {
        throw FileError(map.file, "it is an infinite map, and only maps of a fixed size are read");
    }
    // A size that the map leaves out is taken to be the tileset's, and then matches.
    if (const int width = root.attribute("tilewidth").as_int(tileset->tileWidth),
        height = root.attribute("tileheight").as_int(tileset->tileHeight);
        width != tileset->tileWidth || height != tileset->tileHeight) {
        throw FileError(map.file, fmt::format("its tiles are {} by {} pixels, and those of {} {} by {}", width, height,
                                              tileset->file, tileset->tileWidth, tileset->tileHeight));
    }
    for (const pugi::xml_node property : root.child("properties").children("property")) {
        // Of properties with the same name the last one counts, and one without a value attribute
        // becomes an empty string.
        map.properties[property.attribute("name").value()] = property.attribute("value").value();
    }
    // The first id is what the map adds to the tileset's own ids: with 1, the map's id 1 is tile
    // 0.
    ReadLayers(root, "", reference.attribute("firstgid").as_uint(1), tileset, map);
    return map;
}

std::string TiledMap::Place(std::size_t layer, int x, int y) const {
    // A layer without an entry in `layerNames` goes by its number, counted from 1.
    const std::string name = layer < layerNames.size() ? layerNames[layer] : fmt::format("{}", layer + 1);
    // Undoes the turning over of rows in `ReadCells`: with a `maxY` of 9, y 9 is row 0. A layer
    // index out of range throws from `at`.
    return fmt::format("layer \"{}\", column {}, row {}", name, x, layers.at(layer).GetBounds().maxY - y);
}

std::shared_ptr<const Tileset> TiledMap::LoadTileset(const fs::path& path) {
    // A reference into the map, filled only at the end. If reading throws, the entry stays null
    // and the next call tries again.
    auto& loaded = Shared<LoadedTilesets>().byPath[path];
    if (!loaded) {
        pugi::xml_document document;
        const std::string text = ReadFile(Shared<Paths>().assets / path);
        const pugi::xml_node root = ParseRoot(document, text, path, "tileset");
        Tileset tileset{.file = path,
                        .tileWidth = root.attribute("tilewidth").as_int(),
                        .tileHeight = root.attribute("tileheight").as_int()};
        for (const pugi::xml_node tile : root.children("tile")) {
            const std::string_view source = tile.child("image").attribute("source").value();
            const std::optional<fs::path> image = WithinAssets(path, source);
            if (!image) {
                throw FileError(path.string(), fmt::format("the picture \"{}\" is not in the assets folder", source));
            }
            // "art/tiles/grass.png" is kept as "tiles/grass".
            tileset.pictures[tile.attribute("id").as_int()] = image->lexically_relative("art").replace_extension();
        }
        loaded = std::make_shared<Tileset>(std::move(tileset));
    }
    return loaded;
}

} // namespace Host
