/*
 * Packs tiles into 32-bit words, keeps the painted ones in a sparse grid and draws those in view.
 * A `TileLayerRenderer` reads the words of its layer directly; `Refresh` turns their ids into
 * sprites, and `Draw` looks the sprites up again for each cell. After new kinds of tile are
 * painted, `Refresh` has to run before they show. Map keys are row first, then column, and the
 * loops over cells rely on that order.
 */
#include "host/tilemap/TileLayer.h"

#include "host/core/Errors.h"

#include <fmt/core.h>

namespace Host {
namespace {

// In cells around the middle of the tile's own cell, so that flips and turns pivot there. A
// picture 1 cell wide and 2 high spans -0.5 to 0.5 across and -0.5 to 1.5 up: what is larger than
// a cell grows to the right and upwards.
Rect AreaOf(const Sprite& sprite) {
    return Rect::Between({-0.5f, -0.5f}, sprite.Size() / Sprite::UnitsPerCell - Vector2{0.5f, 0.5f});
}

} // namespace

Tile Tile::FromWord(std::uint32_t word) {
    return {.id = static_cast<int>(word & 0xffff),
            .brush = word == NoTile ? 0 : static_cast<int>(word >> 16 & 0xfff),
            .isFlippedX = (word >> 30 & 1) != 0,
            .isFlippedY = (word >> 31 & 1) != 0,
            .isRotated = (word >> 29 & 1) != 0};
}

std::uint32_t Tile::Word() const {
    // Id 5 with brush 2, flipped along x, gives 0x40020005. An empty tile loses its flags here, so
    // that emptiness has a single word, the one `SetWord` erases by.
    return IsEmpty() ? NoTile
                     : std::uint32_t{isFlippedY} << 31 | std::uint32_t{isFlippedX} << 30 |
                           std::uint32_t{isRotated} << 29 | (brush & 0xfffU) << 16 | (id & 0xffffU);
}

void TileLayer::SetBounds(const Bounds& bounds) {
    _bounds = bounds;
    std::erase_if(_words, [&bounds](const auto& cell) {
        const auto [y, x] = cell.first;
        return x < bounds.minX || x > bounds.maxX || y < bounds.minY || y > bounds.maxY;
    });
}

std::uint32_t TileLayer::Word(int x, int y) const {
    const auto found = _words.find({y, x});
    return found == _words.end() ? Tile::NoTile : found->second;
}

void TileLayer::SetWord(int x, int y, std::uint32_t word) {
    if (word == Tile::NoTile) {
        _words.erase({y, x});
        return;
    }
    _words[{y, x}] = word;
    // Erasing never shrinks the bounds, and they start from cell 0, 0: after `Clear`, painting 5,
    // 3 makes them 0 to 5 and 0 to 3.
    _bounds = {std::min(x, _bounds.minX), std::min(y, _bounds.minY), std::max(x, _bounds.maxX),
               std::max(y, _bounds.maxY)};
}

void TileLayer::Clear() {
    _words.clear();
    _bounds = {};
}

void TileLayer::ForEach(const std::function<void(int x, int y, std::uint32_t word)>& visit) const {
    for (const auto& [cell, word] : _words) {
        visit(cell.second, cell.first, word);
    }
}

void TileLayerRenderer::Refresh() {
    const Tileset& tileset = *_layer.GetTileset();
    _sprites.clear();
    for (const auto& [cell, word] : _layer._words) {
        const Tile tile = Tile::FromWord(word);
        if (tile.IsEmpty() || _sprites.contains(tile.id)) {
            continue;
        }
        if (!tileset.pictures.contains(tile.id)) {
            throw FileError(tileset.file, fmt::format("there is no tile {}", tile.id));
        }
        const Vector2 size = AreaOf(_sprites[tile.id] = Sprite(tileset.pictures.at(tile.id))).Size();
        _largest = {std::max(_largest.x, size.x), std::max(_largest.y, size.y)};
    }
    MarkBoundsChanged();
}

Rect TileLayerRenderer::LocalBounds() const {
    const auto& [minX, minY, maxX, maxY] = _layer.GetBounds();
    return Rect::Between({static_cast<float>(minX), static_cast<float>(minY)},
                         Vector2{static_cast<float>(maxX), static_cast<float>(maxY)} + _largest);
}

void TileLayerRenderer::Draw(Painter& painter, const Brush& brush, const Rect& view) {
    const Rect seen = GetNode().LocalToWorld().Inverse().Bounds(view);
    // An upright picture reaches `_largest.x` to the right of its cell's left edge, so cells left
    // of the view count too. With the view from 3.5 and a largest width of 2 this is 2, whose
    // picture ends at 4. As `_largest` is at least 1, `left` does not pass `right`, which keeps
    // the two iterators below in order.
    const int left = FloorToInt(seen.x - _largest.x + 1);
    const int right = FloorToInt(seen.Max().x);
    // From the top down, so that the ground covers the foot of what stands on it.
    for (int y = FloorToInt(seen.Max().y); y >= FloorToInt(seen.y - _largest.y + 1); --y) {
        const auto end = _layer._words.upper_bound({y, right});
        for (auto cell = _layer._words.lower_bound({y, left}); cell != end; ++cell) {
            const Tile tile = Tile::FromWord(cell->second);
            if (const auto sprite = _sprites.find(tile.id); sprite != _sprites.end()) {
                const Vector2 middle{static_cast<float>(cell->first.second) + 0.5f, static_cast<float>(y) + 0.5f};
                const Affine pose = Affine::From(middle, tile.isRotated ? -90 : 0,
                                                 {tile.isFlippedX ? -1.0f : 1, tile.isFlippedY ? -1.0f : 1});
                painter.Draw(brush.Within(pose), sprite->second, AreaOf(sprite->second));
            }
        }
    }
}

void TileLayerRenderer::Prepare(Painter& painter, const Brush& brush) {
    for (const auto& [id, sprite] : _sprites) {
        painter.Prepare(brush, sprite, AreaOf(sprite));
    }
}

} // namespace Host
