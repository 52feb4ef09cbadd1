/*
 * Keeps a sparse record of which tile and entity hold a cell, and spawns boosters at once or after
 * a delay. Delayed drops wait in this class's own scheduler, so emptying the level has to clear
 * both the tiles and the schedule.
 */
#include "game/world/map/MapManager.h"

#include "game/world/objects/Pickups.h"

namespace App {

void DefaultMapManager::SetSize(int width, int height) {
    _width = width;
    _height = height;
}

void DefaultMapManager::SetTile(int x, int y, std::optional<TileType> type, Entity* entity) {
    if (type) {
        _tiles.insert_or_assign({x, y}, Tile{*type, entity});
    } else {
        _tiles.erase({x, y});
    }
}

std::optional<IMapManager::Tile> DefaultMapManager::GetTile(int x, int y) const {
    const auto found = _tiles.find({x, y});
    return found == _tiles.end() ? std::nullopt : std::optional(found->second);
}

void DefaultMapManager::AddDropBooster(float x, float y, BoosterType type, float delay, float respawnTime) {
    if (delay > 0) {
        // The callback comes back here with a delay of 0 and so takes the spawn path below; the
        // respawn time is handed on unchanged.
        _scheduleManager->ScheduleOnce(delay,
                                       [=, this](IScheduleEntry&) { AddDropBooster(x, y, type, 0, respawnTime); });
        return;
    }
    Spawn<DropBooster>(*_entityManager, {x, y, -0.01f}, [=](DropBooster& booster) {
        booster.SetType(type);
        booster.SetRespawnTime(respawnTime);
        booster.AnimDropItem(1.5f);
    });
}

void DefaultMapManager::Clear() {
    _tiles.clear();
    _scheduleManager->Clear();
}

void DefaultMapManager::ClearEntity(const Entity& entity) {
    // Matches by address and scans the whole map, so an entity recorded under several cells loses
    // them all.
    std::erase_if(_tiles, [&entity](const auto& cell) { return cell.second.entity == &entity; });
}

} // namespace App
