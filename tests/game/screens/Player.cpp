/*
 * Plays the game through its nodes and services for the tests. Everything that takes time goes
 * through `Await`, which runs the game until a condition holds and throws if it does not, so later
 * steps can rely on it. The ways into the menu and a level build on that and on `Press`.
 */
#include "game/screens/Player.h"

#include "host/ui/PointerRouter.h"

namespace Testing {

using namespace App;

void Player::Await(const std::function<bool()>& condition, std::string_view what, float mostSeconds) {
    if (!RunUntil(condition, mostSeconds)) {
        throw Host::Error("Waited in vain for " + std::string(what));
    }
}

void Player::AwaitNode(std::string_view name, float mostSeconds) {
    Await([name] { return Find(name); }, name, mostSeconds);
}

void Player::Press(std::string_view name) {
    constexpr float TransitionSeconds = 0.35f;
    // Finding the button is not enough: the topmost target at its centre must be the button or lie
    // under it, or the tap would land on whatever covers it.
    const auto isUncovered = [name] {
        const auto* target = Find(name) ? Host::PointerRouter::TargetAt(CenterOf(name)) : nullptr;
        return target && target->GetNode().IsUnder(*Find(name));
    };
    Await(isUncovered, name);
    RunSeconds(TransitionSeconds);
    Tap(name);
    RunSeconds(TransitionSeconds);
}

void Player::WatchAd(float seconds) {
    AwaitNode("CloseAd");
    RunSeconds(seconds);
    Tap("CloseAd");
    RunSeconds(1);
}

void Player::GoToMenu(int gold, int level) {
    AwaitNode("NextStep");
    // Level and gold are set on the running first level, and the restart then lets the game start
    // from them. `NextStep` must come up first, so this needs a game still on its first level.
    Inject<ILevelService>()->SetCurrentLevel(level);
    Inject<Vantrel::IStoreManager>()->AddBalance(GoldId, gold);
    Restart();
    AwaitNode("Settings");
}

void Player::StartLevel(int level, int gold) {
    GoToMenu(gold, level);
    Press("Play");
    // Levels count from 0 but their buttons from 1, so level 4 is `Level5`.
    Press("Level" + std::to_string(level + 1));
    Press("Play");
    Await([] { return !Level().IsPaused(); }, "the level to start");
}

bool Player::Shows(std::string_view text, const Node& under) {
    // Looks at this node's own label, then goes down through the children. Text under an inactive
    // node does not count.
    const auto* label = under.Find<Label>();
    return under.IsActiveInTree() &&
           ((label && label->Text() == text) ||
            std::ranges::any_of(under.Children(), [text](const auto& child) { return Shows(text, *child); }));
}

void Player::Fall() {
    ICharacterManager& hero = Level().CharacterManager();
    hero.SetPosition({hero.Position().x, -5, 0});
    Await([] { return Level().GetState() == LevelView::State::Failed; }, "the level to fail");
}

void Player::Finish() {
    ICharacterManager& hero = Level().CharacterManager();
    hero.SetPosition({static_cast<float>(Level().MapManager().Width()) - 1, hero.Position().y + 1, 0});
    Await([] { return Level().GetState() != LevelView::State::Playing; }, "the level to be won");
}

} // namespace Testing
