/*
 * Builds the hero's input actions, joining each on-screen button with a key and sending the result
 * to the hero's manager or to the shield callback.
 */
#include "game/world/hero/HeroControls.h"

namespace App {
namespace {

using Host::Key;
using namespace Vantrel;

// How long up must be held for Jump(true), which comes on top of the Jump(false) that the press
// has already given.
constexpr float PowerJumpHold = 0.21f;

// Makes fresh detectors on each call, so the two jump actions watch the same button and key
// independently.
template <class Touch>
Detector Either(Host::EventTrigger& pad, Key key) {
    return Or(std::make_unique<Touch>(pad), std::make_unique<KeyDetector>(key));
}

} // namespace

// The actions keep a reference to the hero's manager, which must therefore outlive them.
InputActions CreateHeroControls(const ControlPads& pads, ICharacterManager& hero, std::function<void()> useShield) {
    // By hover, so that a thumb can slide from one arrow to the other.
    std::map<MoveDirection, Detector> arrows;
    arrows[MoveDirection::Left] = Either<HoverDetector>(pads.left, Key::LeftArrow);
    arrows[MoveDirection::Right] = Either<HoverDetector>(pads.right, Key::RightArrow);
    return {
        Poll<Vector2>(std::make_unique<DirectionInteraction>(std::move(arrows)),
                      [&hero](Vector2 direction) { hero.SetDirection(direction); }),
        Poll(WhenPressed(Either<TouchDetector>(pads.fire, Key::Space)),
             [&hero](bool isHeld) {
                 if (isHeld) {
                     hero.Fire();
                 }
             }),
        Then(WhenPressed(Either<TouchDetector>(pads.up, Key::UpArrow)), [&hero](bool) { hero.Jump(false); }),
        Then(WhenHeld(Either<TouchDetector>(pads.up, Key::UpArrow), PowerJumpHold), [&hero](bool) { hero.Jump(true); }),
        Then(WhenPressed(Either<TouchDetector>(pads.shield, Key::S)), [use = std::move(useShield)](bool) { use(); }),
    };
}

} // namespace App
