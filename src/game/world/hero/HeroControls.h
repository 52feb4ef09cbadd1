#pragma once

#include "game/world/rules/ICharacterManager.h"
#include "runtime/input/InputAction.h"

namespace App {

/// The on-screen buttons.
struct ControlPads {
    Host::EventTrigger& left;
    Host::EventTrigger& right;
    Host::EventTrigger& up;
    Host::EventTrigger& fire;
    Host::EventTrigger& shield;
};

/// The five actions that the hero is played with, each from its button or its key.
Vantrel::InputActions CreateHeroControls(const ControlPads& pads, ICharacterManager& hero,
                                         std::function<void()> useShield);

} // namespace App
