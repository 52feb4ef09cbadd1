/*
 * Fills the world map's level buttons from the saved progress and sends the player on to a level,
 * the menu or the shop. On creation it gives each button its face, stars or boss, and connects a
 * click only for levels already reached. Those clicks load the level directly, while
 * ShowStartLevelDialog goes through a dialog and an ad first. Levels count from 0 throughout and
 * gain one only in the label.
 */
#include "game/ui/scenes/MapScene.h"

#include "game/common/Constant.h"
#include "game/common/Lookup.h"
#include "game/ui/level/StartLevelDialog.h"
#include "game/ui/scenes/Navigation.h"
#include "game/ui/shops/ShopDialog.h"

namespace App {
namespace {

/// From this level on, the map opens at its far end.
constexpr int LastWorldStart = 30;

} // namespace

void LevelButton::Show(int level, Face face, int stars, std::optional<EnemySkin> boss) const {
    levelText.SetText(std::to_string(level + 1));
    faces.Show(face);
    ShowFirst(starOns, stars);
    starRow.SetActive(face != Face::Locked && !boss);
    bosses.Show(boss);
    // Only the level that the player has reached pulses, so that it stands out among the stops.
    if (face == Face::Current) {
        Pulse(button.GetNode(), 1.2f, 1, 1);
    }
}

void MapScene::ScrollToLast() const {
    ScrollTo(-_view.scrollRect.Content().Size().x);
}

// The content moves opposite to the item: one at x = 500 puts the content at x = -500.
void MapScene::ScrollToItem(const Node& item) const {
    ScrollTo(-item.LocalPosition().x);
}

Task<> MapScene::ShowStartLevelDialog(int level) {
    _kit.Press("start_level");
    auto& dialog = _kit.Create<StartLevelDialog>();
    dialog.SetLevel(level);
    if (co_await Ask(dialog) == StartLevelDialogResult::Play) {
        // The first level starts without an ad. Any answer but Play skips this whole block and
        // leaves the player on the map.
        if (level > 0) {
            co_await ShowInterstitialAd(_kit.Ads());
        }
        co_await LoadLevelScene(level);
    }
}

void MapScene::OnMenuButtonPressed() {
    _kit.Play(Audio::Button);
    LoadMenuScene().Detach();
}

void MapScene::OnShopButtonPressed() {
    _kit.Press("shop");
    _kit.Create<ShopDialog>().Show().Detach();
}

Task<> MapScene::OnFreeCoinButtonPressed() {
    _kit.Press("bonus");
    // The countdown is asked first, so no ad is played while the coins are still waiting.
    // EarnReward comes only after the gold has been added.
    if (_countdownManager->IsAvailable() && co_await _kit.PlayRewardedAd()) {
        _kit.AddGold(Constant::REWARD_WATCH_ADS);
        _kit.Play(Audio::ClaimReward);
        _countdownManager->EarnReward();
    }
}

void MapScene::OnCreate() {
    _view.goldBar.PlusPressed.Connect(*this, [this] { OnShopButtonPressed(); });
    InitButtonLevel();
    TrackScene(_kit.Analytics(), *this, "map_scene");
}

void MapScene::InitButtonLevel() {
    using enum LevelButton::Face;
    const int current = _levelService->CurrentLevel();
    for (int level = 0; level < std::ssize(_view.levelButtons); ++level) {
        const LevelButton& stop = _view.levelButtons[level];
        // With current at 3, levels 0 to 2 are Unlocked, 3 is Current and 4 onwards are Locked.
        stop.Show(level,
                  level > current    ? Locked
                  : level == current ? Current
                                     : Unlocked,
                  _levelService->GetStar(level), Lookup(Constant::BOSS_AT_LEVEL, level));
        // Locked stops get no handler, so pressing one does nothing here. The level is captured by
        // value because the loop goes on changing its own variable.
        if (level <= current) {
            stop.button.Clicked.Connect(*this, [this, level] {
                _kit.Play(Audio::Button);
                LoadLevelScene(level).Detach();
            });
        }
    }
    if (current >= LastWorldStart) {
        ScrollToLast();
    }
}

void MapScene::ScrollTo(float x) const {
    Node& content = _view.scrollRect.Content().GetNode();
    content.SetLocalPosition({x, content.LocalPosition().y});
}

} // namespace App
