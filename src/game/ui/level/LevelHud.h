#pragma once

#include "game/ui/level/BossStats.h"
#include "game/ui/level/ButtonController.h"
#include "game/ui/level/GunSelection.h"
#include "game/world/hero/HeroControls.h"
#include "game/world/view/LevelView.h"

namespace App {

/// The gun in hand and its bullets, on a button that leads to the shop.
struct BuyGunButton {
    Button& button;
    BoosterIcon icon;
    BulletCounter counter;
};

/// Keeps the counters over a level in step with it.
class LevelHud final : public Component {
public:
    struct View {
        ButtonController& leftButton;
        ButtonController& rightButton;
        ButtonController& upButton;
        ButtonController& fireButton;
        ButtonController& shieldButton;
        BuyGunButton buyGunButton;
        SelectGunV2Button& selectGunButton;
        Label& healthText;
        Label& timerText;
        Label& scoreText;
        Label& countEnemyDieTxt;
        std::vector<Node*> starsLayer;
        BossStats& bossStats;
        /// These two give way to the boss's bar.
        Node& collectStarsLayer;
        Node& barDistance;
        Image& fillDistance;
    };

    LevelHud(View view, LevelView& level) : _view(std::move(view)), _level(level) {}

    ControlPads Pads() const;
    Button& BuyGun() const { return _view.buyGunButton.button; }
    const BossStats& Boss() const { return _view.bossStats; }

    /// Once the level has been loaded.
    void ShowLevel();

private:
    void OnCreate() override;
    void OnFrame(float delta) override;
    IBoosterManager& Stock() const { return _level.CharacterManager().BoosterManager(); }
    /// In the level and bought, together.
    int CountOf(BoosterType type) const;
    int BulletsOf(BoosterType gun) const;
    void UpdateTimer();
    void UpdateDistance() const;
    void UpdateScore() const;
    void UpdateNumBulletChanged(BoosterType gun) const;
    void UpdateBoosterChanged(BoosterType type) const;
    void ApplyBooster(BoosterType type) const;
    void HandleCharacterCollideBooster(const DropBooster& booster) const;

    View _view;
    LevelView& _level;
    ScreenKit _kit{*this};
    Inject<IShopBoosterManager> _shopBoosterManager;
    Inject<ITutorialManager> _tutorialManager;
    Vantrel::ObserverHandle _handle;
    int _countDown = 0;
    int _countEnemyDie = 0;
    int _scorePending = 0;
};

} // namespace App
