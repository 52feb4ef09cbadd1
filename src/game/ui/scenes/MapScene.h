#pragma once

#include "game/common/Variants.h"
#include "game/ui/dialogs/GoldBar.h"
#include "game/ui/scenes/HubScene.h"
#include "host/ui/ScrollView.h"

namespace App {

/// One stop on the world map.
struct LevelButton {
    enum class Face { Locked, Unlocked, Current };

    /// A boss's level shows the boss in place of stars.
    void Show(int level, Face face, int stars, std::optional<EnemySkin> boss) const;

    Button& button;
    Variants<Face> faces;
    Label& levelText;
    Node& starRow;
    std::vector<Node*> starOns;
    Variants<std::optional<EnemySkin>> bosses;
};

/// The world map.
class MapScene final : public HubScene {
public:
    struct View {
        /// In level order.
        std::vector<LevelButton> levelButtons;
        Host::ScrollView& scrollRect;
        GoldBar& goldBar;
    };

    explicit MapScene(View view) : _view(std::move(view)) {}

    void ScrollToLast() const;
    /// Brings a child of the map to the middle of the view.
    void ScrollToItem(const Node& item) const;
    /// The way into a level by way of its start dialog and an ad.
    Task<> ShowStartLevelDialog(int level);

    void OnMenuButtonPressed();
    void OnShopButtonPressed();
    Task<> OnFreeCoinButtonPressed();

private:
    void OnCreate() override;
    void OnFirstFrame() override { _kit.RequireNetwork().Detach(); }
    void InitButtonLevel();
    void ScrollTo(float x) const;

    View _view;
    Inject<ICountdownCoinManager> _countdownManager;
};

} // namespace App
