#pragma once

#include "game/common/Vocabulary.h"

// The ways from one scene to another. Each replaces the scene that asks, behind the fade.
namespace App {

constexpr auto MenuSceneName = "MenuScene";
constexpr auto MapSceneName = "MapScene";
constexpr auto LevelSceneName = "LevelScene";

Task<> LoadMenuScene();
Task<> LoadMapScene();
Task<> LoadLevelScene(int level, int restartCount = 0);

} // namespace App
