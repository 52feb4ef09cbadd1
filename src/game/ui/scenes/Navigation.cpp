/*
 * Asks the scene manager for the scene by type and name. A level also needs its number and restart
 * count, which are handed over in a callback that receives the new scene.
 */
#include "game/ui/scenes/Navigation.h"

#include "game/ui/scenes/LevelScene.h"
#include "game/ui/scenes/MapScene.h"
#include "game/ui/scenes/MenuScene.h"
#include "runtime/scenes/SceneManager.h"

namespace App {

using Scenes = Inject<Vantrel::ISceneManager>;

Task<> LoadMenuScene() {
    co_await Scenes()->LoadScene<MenuScene>(MenuSceneName);
}

Task<> LoadMapScene() {
    co_await Scenes()->LoadScene<MapScene>(MapSceneName);
}

Task<> LoadLevelScene(int level, int restartCount) {
    // Both numbers are captured by value, so the callback does not depend on this function's
    // parameters.
    co_await Scenes()->LoadScene<LevelScene>(LevelSceneName, [level, restartCount](LevelScene& scene) {
        scene.LoadLevel(level, restartCount);
        return Host::CompletedTask();
    });
}

} // namespace App
