#pragma once

#include "game/app/Game.h"
#include "game/ui/scenes/LevelScene.h"
#include "game/ui/scenes/Navigation.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Testing {

/// The whole game, started on an empty data folder. A wait that runs out raises, which ends the test.
class Player : public Harness {
public:
    Player() : Harness(App::Install) {}
    explicit Player(Host::Options options) : Harness(App::Install, std::move(options)) {}

    void Await(const std::function<bool()>& condition, std::string_view what, float mostSeconds = 10);
    void AwaitNode(std::string_view name, float mostSeconds = 10);
    /// Waits until a button is uncovered and at rest, taps it, and lets a transition pass.
    void Press(std::string_view name);
    /// Closes the full-screen ad that is on its way, after so many seconds of it.
    void WatchAd(float seconds = 3.2f);

    /// These two skip the first level, as for a player who has got as far as `level`.
    void GoToMenu(int gold = 0, int level = 1);
    void StartLevel(int level, int gold = 0);

    static App::LevelView& Level() { return *Scene().FindBelow<App::LevelView>(); }
    static int LevelNumber() { return Scene().FindBelow<App::LevelScene>()->Level(); }
    static int Gold() { return Vantrel::Inject<Vantrel::IStoreManager>()->GetBalance(App::GoldId); }
    /// Whether any label on the screen reads so.
    static bool Shows(std::string_view text, const Host::Node& under = Scene());

    /// Drops the hero out of the level.
    void Fall();
    /// Carries him to the end of a level that has no boss.
    void Finish();
};

} // namespace Testing
