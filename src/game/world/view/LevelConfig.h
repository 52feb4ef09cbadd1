#pragma once

#include "engine/tiles/TileManager.h"
#include "game/common/Audio.h"

namespace App {

/// One level.
struct LevelConfig {
    Vantrel::Tilemap tileMap;
    /// The backdrop, from back to front.
    std::vector<Host::Sprite> bg;
    /// The time limit, in seconds.
    float duration = 0;
    Audio music = Audio::GameSceneForest;
    bool hasSnow = false;
    bool hasFire = false;
    bool hasFallingLeaf = false;
};

/// The asset that lists the levels in order. Each is read when it is played.
struct LevelMap {
    static constexpr auto Path = "Prefabs/UI/LevelMap";

    std::vector<std::function<LevelConfig()>> levelConfigs;
};

} // namespace App
