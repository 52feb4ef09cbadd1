#pragma once

#include "game/ui/level/ActiveDynamicJoystick.h"
#include "game/ui/level/GunSelection.h"
#include "game/ui/scenes/TestLayer.h"

namespace App::Content {

constexpr auto SplashSceneName = "SplashScene";

/// The message box, the settings and the other small dialogs, and those around a level.
void RegisterDialogs();
void RegisterShops();
/// The splash, the menu and the world map.
void RegisterHubScenes(std::function<Task<>()> startServices);
void RegisterLevelScene();
/// The word that the progress cannot be saved, over every scene.
void AddSaveNotice(Node& persistent);

/// Controls that no scene uses at present. Each goes under a canvas.
SelectGunController& AddSelectGunController(Node& parent, IBoosterManager& boosterManager);
ActiveDynamicJoystick& AddJoystick(Node& parent);
TestLayer& AddTestLayer(Node& parent, TestLayer::Cheats cheats = {});

} // namespace App::Content
