#pragma once

#include "game/common/Variants.h"
#include "game/progress/Progress.h"
#include "game/ui/dialogs/GameDialog.h"
#include "game/ui/dialogs/GoldBar.h"

namespace App {

/// One skin's cell.
struct SkinCharacterItem {
    enum class State { Equipped, Equip, Buy, WatchAds };

    static State StateOf(const SkinInfo& info);
    void Show(const SkinInfo& info, bool isHighlighted) const;

    CharacterSkin skin;
    Variants<State> layers;
    Node& highlightLayer;
    Label& costText;
    Label& videoText;
};

class ShopSkinDialog final : public GameDialog<> {
public:
    static constexpr auto Name = "ShopSkinDialog";

    struct View {
        std::vector<SkinCharacterItem> items;
        /// The large pictures.
        Variants<CharacterSkin> displayed;
        Label& skinInfoText;
        GoldBar& goldBar;
    };

    ShopSkinDialog(Node& layer, View view) : GameDialog(layer, "skin_dialog"), _view(std::move(view)) {}

    /// The one that is being looked at, which need not be the one that is worn.
    CharacterSkin SelectedSkin() const { return _selectedSkin; }
    void SetSelectedSkin(CharacterSkin skin);

    /// Selects the skin, and wears it if it is owned.
    void OnPressCallback(CharacterSkin skin);
    void OnPressBuyCallback(CharacterSkin skin);
    void OnPressEquipCallback(CharacterSkin skin);
    Task<> OnPressWatchAdCallback(CharacterSkin skin);
    void OnShopButtonPressed();
    void OnCloseButtonPressed() { CloseOn("close"); }

private:
    void OnSetUp() override;
    void LoadSkins() const;

    View _view;
    Inject<ICharacterSkinManager> _characterSkinManager;
    CharacterSkin _selectedSkin = CharacterSkin::Basic;
};

enum class UnlockNewOutfitResult { WatchAdsSuccess, LoseIt };

/// Offers the free skin for one ad.
class UnlockNewOutfit final : public GameDialog<UnlockNewOutfitResult> {
public:
    static constexpr auto Name = "UnlockNewOutfit";

    UnlockNewOutfit(Node& layer, Node& claimLayer) : GameDialog(layer, "unlock_new_outfit"), _claimLayer(claimLayer) {}

    Task<> OnWatchAdsButtonPressed();
    void OnLoseItButtonPressed() { CloseOn("lose_it", UnlockNewOutfitResult::LoseIt); }

private:
    void OnSetUp() override;

    Node& _claimLayer;
    Inject<ICharacterSkinManager> _characterSkinManager;
};

} // namespace App
