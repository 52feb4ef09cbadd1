#pragma once

#include "host/tilemap/TileLayer.h"
#include "runtime/core/Vocabulary.h"

#include <deque>

namespace Vantrel {

/// One tile of a map, with its map-wide id. Tiles are told apart by address.
struct TileData {
    TileData(std::uint32_t data, int tilesetOffset);

    /// -1 for an empty tile, like the brush id.
    int tileId = -1;
    int brushId = -1;
    bool isEmpty = true;
    bool isFlippedX = false;
    bool isFlippedY = false;
    bool isRotated = false;
};

using TileStack = std::vector<const TileData*>;

/// The turn, in degrees, that a tile's flags stand for.
float ComputeAngle(const TileData& data);

/// Makes the ids of several tilesets one id space.
struct TilesetOffset {
    struct Data {
        std::shared_ptr<const Host::Tileset> tileset;
        int offset = 0;
    };

    /// Raises, naming the tileset, when it has no entry.
    int GetOffset(const Host::Tileset& tileset) const;

    std::vector<Data> data;
};

/// A level's layers.
struct Tilemap {
    static bool CanOptimizeMap() { return false; }
    /// Shrinks each layer to the cells that hold tiles.
    void OptimizeMap();

    TilesetOffset tilesetOffset;
    std::vector<Host::TileLayer> tilemaps;
};

bool HasData(const Host::TileLayer& layer, int x, int y);
/// The smallest bounds that hold the layer's tiles; its own when it has none.
Host::TileLayer::Bounds GetTrimmedBounds(const Host::TileLayer& layer);

/// A map as a grid of stacks, trimmed to what is painted and counted from its lower left. Processors take
/// the tiles that they handle out of it.
class TileManager {
public:
    /// Raises for a map without layers.
    explicit TileManager(const Tilemap& tilemap);
    TileManager(const TileManager&) = delete;
    TileManager& operator=(const TileManager&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    static float GridSize() { return 1; }

    /// The cell's own stack, from the first layer to the last. Raises outside the map.
    const TileStack& GetTileData(int x, int y) const { return _tiles[IndexOf(x, y)]; }
    void ClearTileData(int x, int y, const TileData& data) { std::erase(_tiles[IndexOf(x, y)], &data); }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::deque<TileData> _storage;
    std::vector<TileStack> _tiles;
};

} // namespace Vantrel
