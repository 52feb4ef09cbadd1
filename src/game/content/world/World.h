#pragma once

#include "game/world/view/LevelView.h"
#include "host/tilemap/TiledMap.h"

namespace App::Content {

constexpr int LevelCount = 40;

/// Registers the list of levels, and sets up gravity and which layers meet.
void InstallWorld();

/// Adds a level view with its camera and backdrop.
LevelView& AddLevelView(Node& parent);

/// Raises a `FileError` for a map whose properties are missing or wrong.
LevelConfig ReadLevel(Host::TiledMap map);

} // namespace App::Content
