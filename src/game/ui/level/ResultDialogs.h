#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/GameDialog.h"

namespace App {

enum class LevelCompleteDialogResult { WatchAdsSuccess, NextLevel, Home };

/// Shows the stars and pays the level's reward: once for going on, twice for an ad, and not at all for going home.
class LevelCompleteDialog final : public GameDialog<LevelCompleteDialogResult> {
public:
    static constexpr auto Name = "LevelCompleteDialog";

    struct View {
        Node& btnFreeLayer;
        Label& coinRewardTxt;
        Label& coinRewardWatchAdsTxt;
        /// Hidden on a boss's level, which has no stars to find.
        Node& starRow;
        std::vector<Node*> starsLayer;
    };

    LevelCompleteDialog(Node& layer, View view) : GameDialog(layer, "level_completed_dialog"), _view(std::move(view)) {}

    void SetStar(int stars);
    void SetBossSkin(std::optional<EnemySkin> boss);
    /// With the worn skin's bonus.
    int GetBaseReward() const;

    void OnNextLevelButtonPressed();
    Task<> OnWatchAdsButtonPressed();
    void OnHomeButtonPressed() { CloseOn("home", LevelCompleteDialogResult::Home); }

private:
    void OnSetUp() override;
    /// Doubled by all three stars.
    int Reward() const { return (_stars == 3 ? 2 : 1) * GetBaseReward(); }
    void UpdateRewards() const;

    View _view;
    Inject<ICharacterSkinManager> _characterSkinManager;
    std::optional<EnemySkin> _bossSkin;
    int _stars = 0;
};

enum class LevelFailedDialogResult { RetryLevel, EndLevel };

class LevelFailedDialog final : public GameDialog<LevelFailedDialogResult> {
public:
    static constexpr auto Name = "LevelFailedDialog";

    LevelFailedDialog(Node& layer, Button& watchAdsButton, Label& rewardText)
        : GameDialog(layer, "level_failed_dialog"), _watchAdsButton(watchAdsButton), _rewardText(rewardText) {}

    void OnReplayButtonPressed() { CloseOn("replay", LevelFailedDialogResult::RetryLevel); }
    void OnEndLevelButtonPressed() { CloseOn("end_level", LevelFailedDialogResult::EndLevel); }
    void OnShopButtonPressed();
    /// Pays once, and leaves the dialog open.
    Task<> OnWatchAdsButtonPressed();

private:
    void OnSetUp() override;

    Button& _watchAdsButton;
    Label& _rewardText;
    Host::Tween _pulse;
};

} // namespace App
