#pragma once

#include "game/ui/dialogs/GoldBar.h"
#include "game/ui/level/LevelHud.h"
#include "game/ui/level/Tutorial.h"
#include "game/ui/level/WatchAdGetGunManager.h"
#include "game/ui/shops/Goods.h"
#include "runtime/analytics/PlayTracker.h"

namespace App {

/// Runs one level from its loading to the scene after it: the dialogs, the ads and the pay. It must be
/// created before its level view, to which it hands the controls.
class LevelScene final : public Component {
public:
    /// Seconds that a level stays paused once it has loaded, and once the start dialog has gone, before play.
    static constexpr float StartDelay = 0.2f;

    struct View {
        LevelView& levelView;
        LevelHud& hud;
        GoldBar& goldBar;
        /// The banner with the level's number.
        Label& textLayer;
        Node& loadingLayer;
        Tutorial& tutorial;
        std::vector<RewardAdItem> rewardAdItems;
        WatchAdGetGunManager& watchAdGetGunManager;
    };

    explicit LevelScene(View view) : _view(std::move(view)) {}

    int Level() const { return _level; }
    /// Counting from 0. Called once, by whoever has loaded the scene.
    void LoadLevel(int level, int restartCount);
    void RestartLevel() { _view.levelView.ResetLevel(); }
    /// Offers a heart and a shield for an ad, and then starts the level.
    Task<> ShowBeginBoosterDialog();
    /// Gives a pickup's booster for an ad.
    Task<> HandleCharacterCollideAdsBooster(Handle<DropBooster> booster);

    void OnShopButtonPressed();
    Task<> OnPauseButtonPressed();

private:
    enum class FailResult { Fail, Restart, Revive };

    /// Keeps the level paused for a scope. Flows overlap, so it runs again only when the last has let go.
    class Pause {
    public:
        explicit Pause(LevelScene& scene);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Handle<LevelScene> _scene;
    };

    void OnCreate() override;
    void OnFrame(float delta) override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;
    void WireButtons();
    /// Whether the buttons over the level may start a flow.
    bool IsInPlay() const;
    IBoosterManager& Stock() const { return _view.levelView.CharacterManager().BoosterManager(); }

    template <class T>
    Task<T> WithoutBanner(Task<T> dialogFlow);

    void CollectCoin();
    void FlushPendingCoins();
    Task<> Load();
    /// Says that the level cannot be loaded, and goes back to the map.
    Task<> LeaveUnplayableLevel(std::string problem);
    Task<> ShowStartLevelDialog();
    void Begin();
    void ShowStartLevel();
    Task<> ShowShopGoldDialog();
    Task<> OfferForAd(Goods goods);
    Task<> OfferGunForAd();
    Task<> CompleteLevel();
    Task<> ShowLevelCompleteDialog();
    Task<> TryToReviveLevel(FailReason reason);
    Task<FailResult> ShowReviveDialog();
    void ReviveLevel(FailReason reason);
    Task<> GoToMenu();

    View _view;
    ScreenKit _kit{*this};
    Inject<ILevelService> _levelService;
    Inject<ITutorialManager> _tutorialManager;
    Inject<IRateManager> _rateManager;
    Inject<ICharacterSkinManager> _characterSkinManager;
    Vantrel::ObserverHandle _handle;
    std::unique_ptr<Vantrel::IPlayTracker> _playTracker;
    int _level = 0;
    int _reviveCount = 0;
    int _restartCount = 0;
    /// Collected, and not yet added to the gold.
    int _pendingCoins = 0;
    int _pauses = 0;
};

} // namespace App
