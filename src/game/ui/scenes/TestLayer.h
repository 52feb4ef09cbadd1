#pragma once

#include "game/common/Constant.h"
#include "game/ui/dialogs/ScreenKit.h"
#include "host/ui/TextField.h"

namespace App {

/// A developer's panel for jumping to any level. It removes itself unless it has been switched on.
class TestLayer final : public Component {
public:
    struct Cheats {
        bool gold = Constant::ENABLE_CHEAT_GOLD;
        bool map = Constant::ENABLE_CHEAT_MAP;
    };

    TestLayer(Host::TextField& inputField, Cheats cheats) : _inputField(inputField), _cheats(cheats) {}

    /// Does nothing for text that is not a number.
    void OnSelectLevel();

private:
    void OnCreate() override;

    Host::TextField& _inputField;
    Cheats _cheats;
    ScreenKit _kit{*this};
};

} // namespace App
