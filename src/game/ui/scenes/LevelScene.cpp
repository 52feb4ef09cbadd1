/*
 * Directs one play of a level from loading to the scene that follows. LoadLevel starts the tracker
 * and Load, which ends in Begin; after that the level's events lead to CompleteLevel or
 * TryToReviveLevel, and those await dialogs in turn and load the next scene. A flow that must stop
 * the game holds a Pause for as long as it runs, and IsInPlay turns button presses away meanwhile.
 * Coins gather in _pendingCoins and reach the player's gold only when flushed.
 */
#include "game/ui/scenes/LevelScene.h"

#include "game/common/Constant.h"
#include "game/ui/level/PauseDialog.h"
#include "game/ui/level/ResultDialogs.h"
#include "game/ui/level/ReviveDialog.h"
#include "game/ui/level/StartLevelDialog.h"
#include "game/ui/scenes/Navigation.h"
#include "game/ui/shops/BoosterDialogs.h"
#include "game/ui/shops/ShopDialog.h"
#include "game/ui/shops/ShopSkinDialog.h"
#include "game/world/objects/Pickups.h"
#include "host/async/Timers.h"
#include "host/core/Log.h"
#include "host/device/Screen.h"
#include "runtime/core/Saturate.h"

#include <fmt/core.h>

#include <optional>

namespace App {
namespace {

using Vantrel::SaturatingAdd;

// Matched by position with the view's reward items, so there must not be more items than offers.
constexpr std::array AdOffers{Goods{BoosterType::Shield, 1}, Goods{BoosterType::Default, 15}};
/// By `FailReason`.
constexpr std::array ReasonNames{"time_out", "killed", "fall"};

} // namespace

// Pauses are counted, so flows may overlap. If two are alive and one ends, the count falls to 1
// and the level stays paused.
LevelScene::Pause::Pause(LevelScene& scene) : _scene(&scene) {
    ++scene._pauses;
    scene._view.levelView.SetPaused(true);
}

LevelScene::Pause::~Pause() {
    // A Pause lives in a coroutine's frame, which can outlast the scene, so the scene is looked up
    // again here.
    if (LevelScene* scene = _scene.Get()) {
        scene->_view.levelView.SetPaused(--scene->_pauses > 0);
    }
}

template <class T>
Task<T> LevelScene::WithoutBanner(Task<T> dialogFlow) {
    // Not restored by a destructor: that would bring the banner back after the scene has gone.
    SetBannerAdVisible(_kit.Ads(), false);
    // Awaited first and read afterwards, so the banner is back before the caller gets the result.
    // Not naming the result lets the same body serve tasks without a value.
    co_await dialogFlow;
    SetBannerAdVisible(_kit.Ads(), true);
    co_return dialogFlow.Result();
}

void LevelScene::LoadLevel(int level, int restartCount) {
    _level = level;
    _kit.Log(fmt::format("level = {0}", level));
    _restartCount = restartCount;
    _reviveCount = 0;
    // The old one goes first, since it takes the shared analytics parameters with it.
    _playTracker.reset();
    _playTracker = CreatePlayTracker(_kit.Analytics(), level);
    _playTracker->Start();
    // The first level offers no gun.
    _view.watchAdGetGunManager.SetAvailable(level > 0);
    // Returns before the level is there. Load continues on its own.
    Load().Detach();
}

Task<> LevelScene::LeaveUnplayableLevel(std::string problem) {
    // Left here, the player would face an empty level that neither the pause nor Escape leads away from.
    Host::Log::Error(fmt::format("Level {} cannot be played: {}", _level + 1, problem));
    co_await WithoutBanner(_kit.ShowMessage(fmt::format("Level {} is damaged and cannot be played.", _level + 1),
                                            ScreenKit::Until::Closed));
    co_await LoadMapScene();
}

Task<> LevelScene::ShowBeginBoosterDialog() {
    const Pause pause(*this);
    const BoosterCounts reward{{BoosterType::Shield, 1}, {BoosterType::Heart, 1}};
    auto& dialog = _kit.Create<BeginBoosterDialog>();
    dialog.SetReward(reward);
    if (co_await Ask(dialog) == BeginBoosterDialogResult::WatchAdsSuccess) {
        for (const auto& [type, amount] : reward) {
            Stock().SetStackableBooster(type, SaturatingAdd(Stock().GetStackableBooster(type), amount));
        }
    }
    // The level begins whether or not the gift was earned.
    Begin();
}

Task<> LevelScene::HandleCharacterCollideAdsBooster(Handle<DropBooster> booster) {
    const Pause pause(*this);
    // With the feature switched off, the gun is handed over without an ad.
    if (!Constant::ENABLE_WATCH_ADS_GET_GUN || co_await _kit.PlayRewardedAd()) {
        _kit.Play(Audio::CollectGun);
        Stock().SetStackableBooster(booster->Type(), 1);
        booster->Kill();
    }
}

void LevelScene::OnShopButtonPressed() {
    if (IsInPlay()) {
        _kit.Play(Audio::Button);
        _kit.TrackClick("shop");
        ShowShopGoldDialog().Detach();
    }
}

Task<> LevelScene::OnPauseButtonPressed() {
    if (!IsInPlay()) {
        co_return;
    }
    _kit.Press("pause");
    const Pause pause(*this);
    const PauseDialogResult result = co_await WithoutBanner(Ask(_kit.Create<PauseDialog>()));
    if (result == PauseDialogResult::Continue) {
        // Leaving the coroutine destroys the Pause, and that is what resumes the level.
        co_return;
    }
    _playTracker->Quit();
    // The pending coins belong to this scene and would be lost with it.
    FlushPendingCoins();
    if (result == PauseDialogResult::GoToMenu) {
        co_await GoToMenu();
        co_return;
    }
    // The count is passed on to the reloaded scene. The first restart makes it 1 and shows no ad,
    // the second makes it 2 and does.
    if (++_restartCount > 1) {
        co_await ShowInterstitialAd(_kit.Ads());
    }
    co_await LoadLevelScene(_level, _restartCount);
}

void LevelScene::OnCreate() {
    LevelView& level = _view.levelView;
    level.SetInputActions(
        CreateHeroControls(_view.hud.Pads(), level.CharacterManager(), [&level] { level.UseShield(); }));
    TrackScene(_kit.Analytics(), *this, "level_scene");
    _handle.AddObserver(level, {.CoinCollected = [this] { CollectCoin(); },
                                .LevelCompleted = [this] { CompleteLevel().Detach(); },
                                .LevelFailed = [this](FailReason reason) { TryToReviveLevel(reason).Detach(); }});
    WireButtons();
    SetBannerAdVisible(_kit.Ads(), true);
    SetBannerAdPosition(_kit.Ads(), Vantrel::AdPosition::Top);
    // Where the ads manager has it, in pixels from the screen's lower left by its anchor.
    level.SetBanner([&ads = _kit.Ads()]() -> std::optional<Rect> {
        // Without a visible, loaded banner there is no area to report.
        if (!IsBannerAdVisible(ads) || !IsBannerAdLoaded(ads)) {
            return std::nullopt;
        }
        const Vector2 screen = Shared<Host::Screen>().Size();
        const Vector2 size = GetBannerAdSize(ads);
        // A banner of 320 by 50 at (540, 1920) with the anchor (0.5, 1) has its corner at (380,
        // 1870). On a screen of 1080 by 1920 the result starts at about (0.35, 0.97), as fractions
        // of the screen.
        const Vector2 corner = GetBannerAdPosition(ads) - ads.BannerAdAnchor() * size;
        return Rect{corner.x / screen.x, corner.y / screen.y, size.x / screen.x, size.y / screen.y};
    });
}

void LevelScene::OnFrame(float delta) {
    // There is no tracker before LoadLevel, and paused time is not counted as play.
    if (_playTracker && !_view.levelView.IsPaused()) {
        _playTracker->ProcessUpdate(delta);
    }
}

void LevelScene::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        // The system may end an app in the background without further notice, so the coins are
        // banked now.
        FlushPendingCoins();
    } else if (_level > 0) {
        ShowAppOpenAd(_kit.Ads()).Detach();
    }
}

void LevelScene::OnDestroy() {
    // The observers go first, so that no event of the level reaches a scene being taken apart.
    _handle.Dispose();
    _playTracker.reset();
    SetBannerAdVisible(_kit.Ads(), false);
}

void LevelScene::WireButtons() {
    const auto whileInPlay = [this](Button& button, std::function<Task<>()> flow) {
        button.Clicked.Connect(*this, [this, flow = std::move(flow)] {
            // Asked at the moment of the press, so a second press finds the Pause of the first
            // flow and does nothing.
            if (IsInPlay()) {
                flow().Detach();
            }
        });
    };
    whileInPlay(_view.hud.BuyGun(), [this] {
        _kit.Log();
        _kit.LogEvent("conv_open_shop_gun");
        _kit.Play(Audio::Button);
        return ShowShopGoldDialog();
    });
    whileInPlay(_view.watchAdGetGunManager.GiftButton(), [this] { return OfferGunForAd(); });
    for (std::size_t index = 0; const RewardAdItem& item : _view.rewardAdItems) {
        const Goods goods = AdOffers.at(index++);
        item.Show(goods.type, goods.amount);
        whileInPlay(item.button, [this, goods] { return OfferForAd(goods); });
        Pulse(item.button.GetNode(), 0.9f, 1, 1.5f);
    }
}

bool LevelScene::IsInPlay() const {
    // The tracker exists once LoadLevel has run, no flow may hold a Pause, and the level itself
    // must be playing.
    return _playTracker && _pauses == 0 && _view.levelView.GetState() == LevelView::State::Playing;
}

void LevelScene::CollectCoin() {
    // Only the display is raised. With 100 gold saved and 2 coins pending, the next coin shows 103
    // while the saved gold stays 100.
    _view.goldBar.SetAmount(SaturatingAdd(_kit.Gold(), ++_pendingCoins));
}

void LevelScene::FlushPendingCoins() {
    if (_pendingCoins > 0) {
        // The count is zeroed before the gold is added, so flushing again pays nothing twice.
        _kit.AddGold(std::exchange(_pendingCoins, 0));
    }
}

Task<> LevelScene::Load() {
    // Held until Begin has returned, so the clock does not run behind the loading layer or the
    // start dialog.
    const Pause pause(*this);
    _view.loadingLayer.SetActive(true);
    // Carries the error out of the handler, because co_await is not allowed inside a catch block.
    std::optional<std::string> problem;
    try {
        co_await _view.levelView.LoadLevel(_level);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    _view.loadingLayer.SetActive(false);
    if (problem) {
        co_await LeaveUnplayableLevel(std::move(*problem));
        co_return;
    }
    _kit.Sound().PlayMusic(_view.levelView.GetLevelConfig().music);
    _view.hud.ShowLevel();
    if (!IsOnline()) {
        co_await WithoutBanner(_kit.RequireNetwork());
    }
    if (_level > 0) {
        co_await WithoutBanner(ShowStartLevelDialog());
    }
    co_await Host::RealDelay(StartDelay);
    Begin();
}

Task<> LevelScene::ShowStartLevelDialog() {
    _kit.Press("start_level");
    auto& dialog = _kit.Create<StartLevelDialog>();
    dialog.SetLevel(_level);
    // This is no coroutine, so the dialog is created and given its level while the argument for
    // WithoutBanner is being evaluated.
    return Run(dialog);
}

void LevelScene::Begin() {
    // The tutorial runs on level 0 only, until it has been completed once.
    if (_level != 0 || _tutorialManager->HowToPlayComplete()) {
        ShowStartLevel();
        return;
    }
    Tutorial& tutorial = _view.tutorial;
    tutorial.GetNode().SetActive(true);
    tutorial.Completed.Connect(*this, [this, &tutorial] {
        _tutorialManager->SetHowToPlayComplete(true);
        ShowStartLevel();
        tutorial.GetNode().Destroy();
    });
    // Comes after connecting, since a tutorial without steps emits Completed within this very
    // call.
    tutorial.SetCurrentStep(0);
}

void LevelScene::ShowStartLevel() {
    Node& banner = _view.textLayer.GetNode();
    _view.textLayer.SetText(fmt::format("Level {0}", SaturatingAdd(_level, 1)));
    banner.SetActive(true);
    banner.SetLocalScale({0.01f, 0.01f});
    // Grows for 0.3 seconds, stands for 2 and shrinks for 0.3, then hides the text again.
    Host::Tween(*this)
        .Then(ScaleTo(banner, {1, 1}, 0.3f).With(Host::Ease::OutSine))
        .Wait(2)
        .Then(ScaleTo(banner, {0, 0}, 0.3f).With(Host::Ease::InSine))
        .Call([&banner] { banner.SetActive(false); });
}

Task<> LevelScene::ShowShopGoldDialog() {
    const Pause pause(*this);
    co_await WithoutBanner(Run(_kit.Create<ShopDialog>()));
    // The shop may have changed the saved gold, and the pending coins are still not part of it.
    _view.goldBar.SetAmount(SaturatingAdd(_kit.Gold(), _pendingCoins));
}

Task<> LevelScene::OfferForAd(Goods goods) {
    const Pause pause(*this);
    if (co_await _kit.PlayRewardedAd(ScreenKit::Until::Closed)) {
        goods.Deliver(_kit);
    }
}

Task<> LevelScene::OfferGunForAd() {
    // Covers the whole of the manager's flow, which does not pause the level itself.
    const Pause pause(*this);
    co_await _view.watchAdGetGunManager.OnWatchAdButtonPressed();
}

Task<> LevelScene::CompleteLevel() {
    FlushPendingCoins();
    _kit.Log(fmt::format("level = {0}", _level));
    _playTracker->Complete();
    // Replaying an old level must not set progress back: with 7 reached, finishing level 3 gives
    // max(7, 4), which is 7. It is stored ahead of the ads and dialogs, so leaving during them
    // loses nothing.
    _levelService->SetCurrentLevel(std::max(_levelService->CurrentLevel(), SaturatingAdd(_level, 1)));
    _levelService->SetStar(_level, Stock().GetStackableBooster(BoosterType::Star));
    {
        // Ends with this block, before the dialog with the reward is shown.
        const Pause pause(*this);
        co_await ShowInterstitialAd(_kit.Ads());
        if (!_rateManager->IsComplete() && _level > 0) {
            // Only the level's own dialogs hide the banner, and the feedback after a rating is none of them.
            if (const std::optional<int> stars = co_await WithoutBanner(_kit.AskForStars())) {
                co_await _kit.FollowRating(*stars);
            }
            // Set even when no stars were given, so the question is put once.
            _rateManager->SetComplete(true);
        }
    }
    co_await ShowLevelCompleteDialog();
}

Task<> LevelScene::ShowLevelCompleteDialog() {
    auto& dialog = _kit.Create<LevelCompleteDialog>();
    // Stars and boss go in before the dialog is asked, because its reward depends on both.
    dialog.SetStar(Stock().GetStackableBooster(BoosterType::Star));
    dialog.SetBossSkin(_view.levelView.EnemyManager().BossSkin());
    if (co_await WithoutBanner(Ask(dialog)) == LevelCompleteDialogResult::Home) {
        co_await GoToMenu();
        co_return;
    }
    // The offer leaves the banner up, as the feedback after a rating does.
    if (_level == 0 && !_characterSkinManager->GetInfo(Constant::FREE_SKIN).isOwned) {
        co_await Run(_kit.Create<UnlockNewOutfit>());
    }
    co_await LoadLevelScene(SaturatingAdd(_level, 1), _restartCount);
}

Task<> LevelScene::TryToReviveLevel(FailReason reason) {
    FlushPendingCoins();
    _kit.Log();
    _playTracker->Die(_view.levelView.CharacterManager().Position().Xy(),
                      ReasonNames.at(static_cast<std::size_t>(reason)));
    const Pause pause(*this);
    const FailResult result = co_await ShowReviveDialog();
    if (result == FailResult::Revive) {
        // Moves the next offer on to the next cost in REVIVE_COST.
        ++_reviveCount;
        ReviveLevel(reason);
        co_return;
    }
    _playTracker->Fail();
    if (result == FailResult::Restart) {
        co_await LoadLevelScene(_level, ++_restartCount);
    } else if (co_await WithoutBanner(Ask(_kit.Create<LevelFailedDialog>())) == LevelFailedDialogResult::RetryLevel) {
        co_await LoadLevelScene(_level, _restartCount);
    } else {
        co_await LoadMapScene();
    }
}

Task<LevelScene::FailResult> LevelScene::ShowReviveDialog() {
    // Each revival uses up one cost. With three in the list, a fourth failure goes straight to
    // Fail without a dialog.
    if (_reviveCount >= std::ssize(Constant::REVIVE_COST)) {
        co_return FailResult::Fail;
    }
    auto& dialog = _kit.Create<ReviveDialog>();
    dialog.SetReviveCost(Constant::REVIVE_COST.at(_reviveCount));
    switch (co_await WithoutBanner(Ask(dialog))) {
    case ReviveDialogResult::ReplayLevel: co_return FailResult::Restart;
    case ReviveDialogResult::Revive: co_return FailResult::Revive;
    case ReviveDialogResult::TimeOut: co_return FailResult::Fail;
    }
    // Reached only by a value that is none of the enumerators.
    throw Host::ArgumentOutOfRangeError("result");
}

void LevelScene::ReviveLevel(FailReason reason) {
    _kit.Log(fmt::format("level = {0}", _level));
    _playTracker->Revive();
    // He is revived first in either case, and the boss's end is dealt with after that.
    _view.levelView.Revive(reason);
    // He and the boss fell together.
    if (_view.levelView.EnemyManager().BossSkin() && _view.hud.Boss().Health() <= 0) {
        _view.levelView.ReviveAfterBossDie();
    }
}

Task<> LevelScene::GoToMenu() {
    co_await ShowInterstitialAd(_kit.Ads());
    co_await LoadMenuScene();
}

} // namespace App
