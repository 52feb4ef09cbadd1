/*
 * Jumps to a typed level, making it the current one as well, and applies the cheats when the panel
 * is created.
 */
#include "game/ui/scenes/TestLayer.h"

#include "game/progress/Progress.h"
#include "game/ui/scenes/Navigation.h"

#include <sstream>

namespace App {

void TestLayer::OnSelectLevel() {
    std::istringstream text(_inputField.Text());
    int level = 0;
    // Reading one more character must fail: "12" and "12 " pass, "12a" does not. Negative numbers
    // become 0.
    if (char rest = 0; text >> level && !(text >> rest)) {
        level = std::max(level, 0);
        Inject<ILevelService>()->SetCurrentLevel(level);
        LoadLevelScene(level).Detach();
    }
}

void TestLayer::OnCreate() {
    if (_cheats.gold) {
        // Emptied first, so that opening the panel again does not pile up gold.
        SetBalance(_kit.Store(), GoldId, 0);
        _kit.AddGold(99999);
    }
    if (!_cheats.map) {
        GetNode().Destroy();
    }
}

} // namespace App
