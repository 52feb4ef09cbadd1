/*
 * Declares the map's cell record, which holds its size and looks tiles up by coordinates, and the
 * means to drop boosters through the entity manager and a scheduler of its own.
 */
#pragma once

#include "game/world/rules/IMapManager.h"

#include <map>

namespace App {

class DefaultMapManager final : public IMapManager {
public:
    DefaultMapManager(std::shared_ptr<IEntityManager> entityManager, IScheduleManager& scheduleManager)
        : _entityManager(std::move(entityManager)), _scheduleManager(ToManaged(scheduleManager)) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void SetSize(int width, int height) override;
    void SetTile(int x, int y, std::optional<TileType> type, Entity* entity) override;
    std::optional<Tile> GetTile(int x, int y) const override;
    void AddDropBooster(float x, float y, BoosterType type, float delay, float respawnTime) override;
    void Clear() override;
    void ClearEntity(const Entity& entity) override;

private:
    std::shared_ptr<IEntityManager> _entityManager;
    std::unique_ptr<IScheduleManager> _scheduleManager;
    // By {x, y}. A cell without an entry is empty, and nothing checks the coordinates against the
    // width and height.
    std::map<std::pair<int, int>, Tile> _tiles;
    int _width = 0;
    int _height = 0;
};

} // namespace App
