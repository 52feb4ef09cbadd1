/*
 * Drives the game with weighted random actions until a span of game time has passed or an error is
 * logged. Play repeats DoSomething and at intervals calls FindTheMenu, which checks that the menu
 * can still be reached from wherever the actions led. The log sink only stores the first error;
 * Run, through which the actions advance counted frames, turns it into an exception. Random
 * choices go through Between, so they follow from the seed.
 */
#include "monkey/Monkey.h"

#include "game/app/Game.h"
#include "game/content/world/World.h"
#include "game/progress/Progress.h"
#include "game/ui/dialogs/ScreenKit.h"
#include "game/ui/scenes/Navigation.h"
#include "game/world/enemies/Enemy.h"
#include "host/core/Clock.h"
#include "host/device/Device.h"
#include "host/device/Screen.h"
#include "host/scene/SceneTree.h"
#include "host/sdk/SampleAdSdk.h"
#include "host/ui/PointerRouter.h"

#include <fmt/core.h>

#include <numeric>

namespace Testing {
namespace {

using namespace Host;
using Phase = PointerEvent::Phase;

constexpr int Fingers = 3;
constexpr float SecondsBetweenMenuChecks = 180;
/// Pressing at random finds the menu long before this, if there is a way.
constexpr float MostSecondsToMenu = 900;

Node& Scene() {
    return Shared<SceneTree>().Scene();
}

/// The targets whose middle is on the screen and not covered.
void FindTargets(Node& node, std::vector<Node*>& targets) {
    // An inactive node ends the search of its whole branch.
    if (!node.IsActiveInTree()) {
        return;
    }
    if (const PointerTarget* target = node.Find<PointerTarget>()) {
        const Vector2 middle = node.Get<UiRect>().ScreenBounds().Center();
        const Screen& screen = Shared<Screen>();
        const Rect area{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        // Asking the router, rather than comparing rectangles, leaves out a button that another
        // target covers at its middle.
        if (area.Contains(middle) && PointerRouter::TargetAt(middle) == target) {
            targets.push_back(&node);
        }
    }
    for (const auto& child : node.Children()) {
        FindTargets(*child, targets);
    }
}

/// A button by its name and that of the dialog or scene that it is in, since every dialog has its Close.
std::string PlaceOf(const Node& target) {
    // Without a dialog above it, the target is counted under the current scene, so equally named
    // buttons in one place share a count.
    const auto* dialog = target.FindAbove<Vantrel::Dialog>();
    return (dialog ? dialog->GetNode().Name() : Scene().Name()) + "/" + target.Name();
}

} // namespace

Monkey::Monkey(unsigned seed, bool isVerbose)
    : _isVerbose(isVerbose),
      _random(seed),
      _logSink([this](LogLevel level, std::string_view line) {
          Note(line);
          // Later errors are still noted but do not replace the first, which is the one that Run
          // reports.
          if (level == LogLevel::Error && !_error) {
              _error = line;
          }
      }),
      _pilot(App::Install, {.seed = seed, .isHeadless = true}) {}

void Monkey::Play(float seconds) {
    while (Seconds() < seconds) {
        // For 400 seconds the stretches end near 180 and 360 and then at 400, later by whatever
        // the searches for the menu take. The last stretch is followed by a search too.
        const float until = std::min(seconds, Seconds() + SecondsBetweenMenuChecks);
        while (Seconds() < until) {
            DoSomething();
        }
        FindTheMenu();
    }
    // Shutting down may go wrong too.
    Restart();
}

void Monkey::DoSomething() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
        const char* name;
    };
    constexpr std::array Habits{
        Habit{400, &Monkey::PressTarget, "press"},
        Habit{80, &Monkey::PressTargetsAtOnce, "press at once"},
        Habit{150, &Monkey::MoveFinger, "finger"},
        Habit{100, &Monkey::WorkKey, "key"},
        Habit{100, &Monkey::RunAndJump, "run"},
        Habit{40, &Monkey::Wait, "wait"},
        Habit{10, &Monkey::Stall, "stall"},
        Habit{15, &Monkey::LeaveAndReturn, "leave and return"},
        Habit{10, &Monkey::Resize, "resize"},
        Habit{1, &Monkey::Restart, "restart"},
        Habit{10, &Monkey::ChangeAds, "ads"},
        Habit{4, &Monkey::ChangeNetwork, "network"},
        Habit{3, &Monkey::Draw, "draw"},
        Habit{15, &Monkey::WinLevel, "win"},
        Habit{15, &Monkey::GainProgress, "progress"},
    };
    const int total = std::transform_reduce(Habits.begin(), Habits.end(), 0, std::plus{}, std::mem_fn(&Habit::weight));
    int draw = Between(1, total);
    // The draw is reduced by each weight in turn until it reaches zero or less. The weights add up
    // to 953; a draw of 450 leaves 50 after "press" and -30 after "press at once", which is
    // chosen. Starting from 1 gives each habit exactly its weight, and a draw of the total ends on
    // the last one. The predicate changes the draw, so the habits must be visited once and in
    // order.
    const Habit& habit = *std::ranges::find_if(Habits, [&](const Habit& each) { return (draw -= each.weight) <= 0; });
    Note(habit.name);
    (this->*habit.act)();
}

void Monkey::FindTheMenu() {
    Note("looking for the menu");
    // Keys that WorkKey or RunAndJump left down, and a network that ChangeNetwork cut off, would
    // otherwise last into the search.
    Shared<Input>().ReleaseAll();
    Shared<Device>().reachability = Reachability::LocalNetwork;
    // The button pressed least so far, rather than any: at random, the shop, the gifts and their ads can fill a
    // level's every pause for a quarter of an hour, while the one button of six that leaves it goes unpressed.
    std::map<std::string, int> presses;
    // Returns at once if the menu is already showing. The 20 frames after each tap let the game
    // react, and also move the time on when there was nothing to press, so that the limit is
    // reached in the end.
    for (const float start = Seconds(); Scene().Name() != App::MenuSceneName; Run(20)) {
        if (Seconds() - start > MostSecondsToMenu) {
            throw std::runtime_error("The menu cannot be reached from " + Scene().Name());
        }
        Tap(0, &presses);
    }
}

void Monkey::PressTarget() {
    Tap(0);
    Run(Between(1, 40));
}

void Monkey::PressTargetsAtOnce() {
    for (int finger = 0; finger < Fingers; ++finger) {
        // Tap itself runs no frames, so with a draw of 0 below, two fingers tap within the same
        // frame.
        Tap(finger);
        Run(Between(0, 1));
    }
    Run(1);
}

void Monkey::MoveFinger() {
    constexpr std::array Phases{Phase::Down, Phase::Move, Phase::Move, Phase::Up, Phase::Up, Phase::Cancel};
    // Phases are drawn without regard to what the finger did before, so an Up or a Move may come
    // without a Down. Move and Up are each twice as likely as Down or Cancel.
    const Phase phase = Phases.at(Between(0, Phases.size() - 1));
    const Vector2 position = Anywhere();
    Pilot::Touch(phase, position, Between(0, Fingers - 1));
    Run(Between(1, 6));
}

void Monkey::WorkKey() {
    const auto key = static_cast<Key>(Between(0, static_cast<int>(Key::Count) - 1));
    // A key pressed here stays down through the actions that follow, until something releases it.
    Pilot::SetKey(key, Between(0, 1) == 1);
    Run(Between(1, 15));
}

void Monkey::RunAndJump() {
    if (Scene().Name() != App::LevelSceneName) {
        return;
    }
    Pilot::SetKey(Key::LeftArrow, false);
    Pilot::SetKey(Key::RightArrow, true);
    for (int hops = Between(1, 8); hops > 0; --hops) {
        // The jump key alternates, and since the last hop is number 1, which is odd, it always
        // ends released. The right arrow stays down.
        Pilot::SetKey(Key::UpArrow, hops % 2 == 0);
        Run(Between(3, 30));
    }
}

void Monkey::Wait() {
    Run(Between(30, 300));
}

void Monkey::Stall() {
    // One frame with a step of 0 to 5, run past Run: it is not added to the frame count, and an
    // error that it logs is thrown only by the next Run.
    _pilot.GetApplication().RunFrame(static_cast<float>(Between(0, 5)));
}

void Monkey::LeaveAndReturn() {
    constexpr int Hour = 3600;
    // The clock is moved between pausing and resuming, so the game finds the new time when it
    // comes back.
    _pilot.GetApplication().SetPaused(true);
    // The player may have set the calendar back.
    Shared<Clock>().SetUnixTime(Shared<Clock>().UnixTime() + Between(-Hour, 4 * Hour));
    _pilot.GetApplication().SetPaused(false);
    Run(1);
}

void Monkey::Resize() {
    const int height = Between(240, 900);
    // Widths run from 1 to 2.4 times the height. Multiplying before dividing keeps the fraction in
    // whole numbers: 500 * 178 / 100 is 890, while 178 / 100 alone would give 1.
    _pilot.Resize(height * Between(100, 240) / 100, height);
}

void Monkey::Restart() {
    _pilot.Restart();
    // Must come before the choice of Silent below, which it would overwrite. Silent then lasts
    // until ChangeAds is next drawn.
    ChangeAds();
    // Only from the start: an ad that was loaded, and then never reports, cannot be told from one that is playing.
    if (Between(0, 3) == 0) {
        SampleAdSdk::Instance().SetBehaviour(SampleAdSdk::Behaviour::Silent);
    }
    // Also throws an error that was logged while shutting down or starting.
    Run(1);
}

void Monkey::ChangeAds() {
    using enum SampleAdSdk::Behaviour;
    constexpr std::array Behaviours{Fill, Fill, Fill, NoFill, FailToShow};
    SampleAdSdk::Instance().SetBehaviour(Behaviours.at(Between(0, Behaviours.size() - 1)));
    // From 0 to 3 in steps of a tenth; the cast comes before the division so that 17 gives 1.7 and
    // not 1.
    SampleAdSdk::Instance().SetDelay(static_cast<float>(Between(0, 30)) / 10);
}

void Monkey::ChangeNetwork() {
    Shared<Device>().reachability = Between(0, 3) == 0 ? Reachability::NotReachable : Reachability::CarrierData;
}

void Monkey::Draw() {
    Application::Capture();
}

void Monkey::WinLevel() {
    App::LevelView* view = Scene().FindBelow<App::LevelView>();
    // The level may be paused or have no character at this moment; then the action does nothing
    // and runs no frame.
    if (!view || view->IsPaused() || !view->CharacterManager().GetCharacter()) {
        return;
    }
    const auto& enemies = view->EntityManager().FindEntities<App::Enemy>();
    // A boss is dealt its whole remaining health. Without one, the hero is put 3 cells short of
    // the map's right end, at its full height.
    if (const auto boss = std::ranges::find_if(enemies, &App::Enemy::IsBoss); boss != enemies.end()) {
        (*boss)->TakeDamage(static_cast<float>((*boss)->Health()), {}, false);
    } else {
        const App::IMapManager& map = view->MapManager();
        view->CharacterManager().SetPosition(
            {static_cast<float>(map.Width() - 3), static_cast<float>(map.Height()), 0});
    }
    Run(1);
}

void Monkey::GainProgress() {
    if (Scene().Name() != App::MenuSceneName) {
        return;
    }
    const App::Inject<App::ILevelService> levels;
    // The sum is capped at the last level, since up to 12 levels may be added at once.
    levels->SetCurrentLevel(std::min(App::Content::LevelCount, levels->CurrentLevel() + Between(0, 12)));
    App::Inject<Vantrel::IStoreManager>()->AddBalance(App::GoldId, Between(0, 8000));
}

void Monkey::Tap(int finger, std::map<std::string, int>* presses) {
    std::vector<Node*> targets;
    FindTargets(Shared<SceneTree>().Root(), targets);
    if (targets.empty()) {
        return;
    }
    // Only the least pressed targets stay: with counts of 2, 0 and 0, the choice is between the
    // last two. Looking up a count creates it as 0, so a button seen for the first time is
    // preferred.
    if (presses) {
        const auto count = [presses](const Node* node) -> int& { return (*presses)[PlaceOf(*node)]; };
        const int least = count(std::ranges::min(targets, {}, count));
        std::erase_if(targets, [&](const Node* node) { return count(node) > least; });
    }
    Node& target = *targets.at(Between(0, static_cast<int>(targets.size()) - 1));
    if (presses) {
        ++(*presses)[PlaceOf(target)];
    }
    Note(target.Name());
    if (const auto* dialog = target.FindAbove<Vantrel::Dialog>()) {
        _visited.insert(dialog->GetNode().Name());
    }
    // Taken once, so that both touches land on the same point, and the target is not read again
    // after the first.
    const Vector2 middle = target.Get<UiRect>().ScreenBounds().Center();
    Pilot::Touch(Phase::Down, middle, finger);
    Pilot::Touch(Phase::Up, middle, finger);
}

void Monkey::Run(int frames) {
    // Stops at the frame that logged an error. The scene is recorded even then, and with 0 frames
    // an error already stored is still thrown.
    for (; frames > 0 && !_error; --frames) {
        _pilot.RunFrames();
        ++_frames;
    }
    _visited.insert(Scene().Name());
    if (_error) {
        throw std::runtime_error(*_error);
    }
}

void Monkey::Note(std::string_view line) const {
    if (_isVerbose) {
        fmt::print(stderr, "{:9.2f} {}\n", Seconds(), line);
    }
}

int Monkey::Between(int least, int most) {
    // Both ends are included, and least must not exceed most.
    return std::uniform_int_distribution(least, most)(_random);
}

Vector2 Monkey::Anywhere() {
    const Screen& screen = Shared<Screen>();
    // The braces fix the order of the two draws, x before y, which a repeatable run needs. The
    // width and height themselves can be drawn, so a touch may fall right on the far edge.
    return {static_cast<float>(Between(0, screen.width)), static_cast<float>(Between(0, screen.height))};
}

} // namespace Testing
