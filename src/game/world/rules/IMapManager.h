#pragma once

#include "game/world/rules/TileType.h"
#include "game/world/rules/WorldVocabulary.h"

namespace App {

/// A level's size in cells, and the cells that hold walls and blocks.
class IMapManager : public ServiceAttribute<"App.IMapManager"> {
public:
    struct Tile {
        TileType type;
        /// Null for a wall.
        Entity* entity = nullptr;
    };

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetSize(int width, int height) = 0;

    /// Without a type, empties the cell.
    virtual void SetTile(int x, int y, std::optional<TileType> type, Entity* entity) = 0;
    virtual std::optional<Tile> GetTile(int x, int y) const = 0;

    /// Spawns a pickup after `delay` seconds. One with a respawn time comes back that long after it is taken.
    virtual void AddDropBooster(float x, float y, BoosterType type, float delay, float respawnTime = 0) = 0;

    /// Also drops the pickups that are still to come.
    virtual void Clear() = 0;
    virtual void ClearEntity(const Entity& entity) = 0;
};

/// Whether the column holds nothing from the bottom of the map up to the row: a fall there has no floor.
inline bool IsPit(const IMapManager& map, int x, int row) {
    if (x < 0 || x >= map.Width()) {
        return false;
    }
    for (int y = 0; y <= row; ++y) {
        if (map.GetTile(x, y)) {
            return false;
        }
    }
    return true;
}

/// Whether the cell is a wall with nothing over it: ground that the hero can stand on.
inline bool IsGroundTop(const IMapManager& map, int x, int y) {
    const auto tile = map.GetTile(x, y);
    return tile && !tile->entity && !map.GetTile(x, y + 1);
}

/// Whether the cell is ground at the brink of a pit, to either side.
inline bool IsPitBrink(const IMapManager& map, int x, int y) {
    return IsGroundTop(map, x, y) && (IsPit(map, x - 1, y) || IsPit(map, x + 1, y));
}

} // namespace App
