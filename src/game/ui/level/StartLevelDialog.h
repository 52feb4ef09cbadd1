/*
 * Declares the dialog shown before a level, which reports its outcome as a result and the press of
 * play as a signal as well. It holds references to widgets it does not own, so these must outlive
 * it.
 */
#pragma once

#include "game/progress/Progress.h"
#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/dialogs/Widgets.h"

namespace App {

enum class StartLevelDialogResult { Play, Close };

struct BoosterStartItem {
    Button& plusButton;
    BoosterIcon icon;
    Label& amountText;
};

/// Names the level, and shows the bought hearts, shields and bullets with a way to buy more.
class StartLevelDialog final : public GameDialog<StartLevelDialogResult> {
public:
    static constexpr auto Name = "StartLevelDialog";

    StartLevelDialog(Node& layer, Label& levelText, std::vector<BoosterStartItem> items)
        : GameDialog(layer, "start_level_dialog"), _levelText(levelText), _boosterStartItems(std::move(items)) {}

    /// Counting from 0.
    void SetLevel(int level);

    void PlayButton();
    void OnCloseButtonPressed() { CloseOn("close", StartLevelDialogResult::Close); }

    // Emitted as soon as hiding has been started, without waiting for it to finish.
    Host::Signal<> PlayPressed;

private:
    void OnSetUp() override;
    void InitItemBooster() const;
    void ShowBoosterBuyDialog(BoosterType type);

    Label& _levelText;
    // The order matters, since the position decides which booster an item shows and sells.
    std::vector<BoosterStartItem> _boosterStartItems;
    Inject<IShopBoosterManager> _shopBoosterManager;
    Vantrel::ObserverHandle _handle;
};

} // namespace App
