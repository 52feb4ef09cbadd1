#pragma once

#include "host/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Host {

/// One cell of a layer, which packs into a 32-bit word.
struct Tile {
    static constexpr std::uint32_t NoTile = 0xffffffff;
    static constexpr int NoId = 0xffff;

    static Tile FromWord(std::uint32_t word);
    std::uint32_t Word() const;
    bool IsEmpty() const { return id == NoId && brush == 0; }

    int id = NoId;
    int brush = 0;
    bool isFlippedX = false;
    bool isFlippedY = false;
    /// By a quarter turn clockwise.
    bool isRotated = false;
};

struct Tileset {
    std::string file;
    /// Of the grid, in pixels.
    int tileWidth = 0;
    int tileHeight = 0;
    /// By tile id; paths as `Sprite` takes them.
    std::map<int, std::string> pictures;
};

/// A grid of tile words, with y up.
class TileLayer {
public:
    /// Both ends are included.
    struct Bounds {
        int minX = 0;
        int minY = 0;
        int maxX = 0;
        int maxY = 0;
    };

    explicit TileLayer(std::shared_ptr<const Tileset> tileset) : _tileset(std::move(tileset)) {}

    const std::shared_ptr<const Tileset>& GetTileset() const { return _tileset; }
    const Bounds& GetBounds() const { return _bounds; }
    /// Cells outside the new bounds are lost.
    void SetBounds(const Bounds& bounds);

    /// `Tile::NoTile` wherever nothing is painted.
    std::uint32_t Word(int x, int y) const;
    /// The bounds grow as needed.
    void SetWord(int x, int y, std::uint32_t word);
    void Clear();
    /// Each painted cell, row by row from the bottom.
    void ForEach(const std::function<void(int x, int y, std::uint32_t word)>& visit) const;

private:
    std::shared_ptr<const Tileset> _tileset;
    Bounds _bounds;
    /// Sparse, and row by row, so that drawing can walk just the part of a row that is in view.
    std::map<std::pair<int, int>, std::uint32_t> _words;

    friend class TileLayerRenderer;
};

/// Shows a layer of its own, one cell to a world unit.
class TileLayerRenderer final : public Renderer {
public:
    explicit TileLayerRenderer(std::shared_ptr<const Tileset> tileset) : _layer(std::move(tileset)) {}

    /// The bounds in which it is drawn follow what is painted here before the next drawing.
    TileLayer& Layer() {
        MarkBoundsChanged();
        return _layer;
    }
    /// Loads the pictures of the tiles now painted. Until then, new kinds of tile do not show.
    void Refresh();

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Brush& brush, const Rect& view) override;
    void Prepare(Painter& painter, const Brush& brush) override;

    TileLayer _layer;
    std::map<int, Sprite> _sprites;
    /// Of the largest picture, in cells.
    Vector2 _largest{1, 1};
};

} // namespace Host
