/*
 * Decodes the words of a map's layers into tiles with map-wide ids and stacks them by cell in
 * layer order. The constructor first joins the trimmed bounds of the layers, then reads every
 * layer over that common rectangle, so cell (0, 0) is its minimum corner.
 */
#include "engine/tiles/TileManager.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using Bounds = Host::TileLayer::Bounds;

Bounds Union(const std::optional<Bounds>& a, const Bounds& b) {
    return a ? Bounds{std::min(a->minX, b.minX), std::min(a->minY, b.minY), std::max(a->maxX, b.maxX),
                      std::max(a->maxY, b.maxY)}
             : b;
}

} // namespace

TileData::TileData(std::uint32_t data, int tilesetOffset) {
    // With an offset of 100, local id 7 becomes 107; an empty word leaves the defaults, -1
    // included.
    if (const Host::Tile tile = Host::Tile::FromWord(data); !tile.IsEmpty()) {
        tileId = tilesetOffset + tile.id;
        brushId = tile.brush;
        isEmpty = false;
        isFlippedX = tile.isFlippedX;
        isFlippedY = tile.isFlippedY;
        isRotated = tile.isRotated;
    }
}

// The vertical flip plays no part in the angle.
float ComputeAngle(const TileData& data) {
    if (data.isRotated) {
        return data.isFlippedX ? 90 : 270;
    }
    return data.isFlippedX ? 180 : 0;
}

int TilesetOffset::GetOffset(const Host::Tileset& tileset) const {
    for (const Data& entry : data) {
        // Tilesets are matched by address, so an equal tileset in another object is not found.
        if (entry.tileset.get() == &tileset) {
            return entry.offset;
        }
    }
    throw Host::KeyNotFoundError(fmt::format("The tileset {} has no offset", tileset.file));
}

void Tilemap::OptimizeMap() {
    for (Host::TileLayer& layer : tilemaps) {
        layer.SetBounds(GetTrimmedBounds(layer));
    }
}

bool HasData(const Host::TileLayer& layer, int x, int y) {
    return !Host::Tile::FromWord(layer.Word(x, y)).IsEmpty();
}

Bounds GetTrimmedBounds(const Host::TileLayer& layer) {
    const Bounds& whole = layer.GetBounds();
    std::optional<Bounds> trimmed;
    for (int y = whole.minY; y <= whole.maxY; ++y) {
        for (int x = whole.minX; x <= whole.maxX; ++x) {
            if (HasData(layer, x, y)) {
                // Bounds include both ends: tiles at (2, 1) and (5, 3) give {2, 1, 5, 3}, a width
                // of 5 - 2 + 1 = 4.
                trimmed = Union(trimmed, {x, y, x, y});
            }
        }
    }
    return trimmed.value_or(whole);
}

TileManager::TileManager(const Tilemap& tilemap) {
    std::optional<Bounds> bounds;
    for (const Host::TileLayer& layer : tilemap.tilemaps) {
        // A layer without tiles adds its full bounds and can widen the map.
        bounds = Union(bounds, GetTrimmedBounds(layer));
    }
    if (!bounds) {
        throw Host::InvalidOperationError("The map has no layers");
    }
    _width = bounds->maxX - bounds->minX + 1;
    _height = bounds->maxY - bounds->minY + 1;
    _tiles.resize(static_cast<std::size_t>(_width) * _height);
    for (const Host::TileLayer& layer : tilemap.tilemaps) {
        const int offset = tilemap.tilesetOffset.GetOffset(*layer.GetTileset());
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                if (const TileData tile(layer.Word(bounds->minX + x, bounds->minY + y), offset); !tile.isEmpty) {
                    // The stacks point into the deque, whose elements stay in place when it grows
                    // at the end; a vector would move them.
                    _tiles[IndexOf(x, y)].push_back(&_storage.emplace_back(tile));
                }
            }
        }
    }
}

std::size_t TileManager::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Host::KeyNotFoundError(fmt::format("The map has no cell ({}, {})", x, y));
    }
    // In a map 4 wide, cell (1, 2) has index 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * _width + x;
}

} // namespace Vantrel
