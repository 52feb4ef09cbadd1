#pragma once

#include "game/ui/dialogs/GameDialog.h"

namespace App {

enum class ReviveDialogResult { ReplayLevel, Revive, TimeOut };

/// A few seconds in which a failed level can be carried on, for gold or for an ad.
class ReviveDialog final : public GameDialog<ReviveDialogResult> {
public:
    static constexpr auto Name = "ReviveDialog";
    static constexpr float TimeRevive = 5;

    struct View {
        Label& countdownText;
        Image& countdownRing;
        Label& costReviveText;
    };

    ReviveDialog(Node& layer, const View& view) : GameDialog(layer, "revive_dialog"), _view(view) {}

    void SetReviveCost(int cost);

    /// Pays with gold, or opens the shop when there is too little.
    Task<> OnReplayButtonPressed();
    Task<> OnWatchAdsButtonPressed();

private:
    void OnSetUp() override { SetRemainTime(TimeRevive); }
    void OnFrame(float delta) override;
    void SetRemainTime(float seconds);
    void StartCountdown();
    Task<> TimeOut();

    View _view;
    float _remainTime = 0;
    int _cost = 0;
    /// While a purchase, an ad or the time-out is under way.
    bool _isPaused = false;
};

} // namespace App
