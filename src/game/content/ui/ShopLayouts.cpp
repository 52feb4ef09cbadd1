/*
 * Builds the node trees of the shop dialogs and offers them for registration by dialog type. Each
 * builder gets an empty root, puts a panel on it, lays out cards and buttons, gathers the parts
 * that change into the view or item structs of a dialog component, adds that component and then
 * wires the buttons to its handlers. The order matters, since wiring needs the finished dialog as
 * its owner. Labels made with empty text are left for those components to fill in. Grid turns a
 * card's index into its place, so the order of a list is also the order on screen.
 */
#include "game/common/Lookup.h"
#include "game/content/ui/Kit.h"
#include "game/content/ui/Layouts.h"
#include "game/ui/shops/BoosterDialogs.h"
#include "game/ui/shops/GoldShopLayer.h"
#include "game/ui/shops/GunOffers.h"
#include "game/ui/shops/OfferLayers.h"
#include "game/ui/shops/ShopDialog.h"
#include "game/ui/shops/ShopGunDialog.h"
#include "game/ui/shops/ShopSkinDialog.h"

#include <fmt/format.h>

#include <ranges>

namespace App::Content {
namespace {

/// Under portraits, after "hero-".
constexpr auto Portraits = std::to_array<std::pair<CharacterSkin, const char*>>({
    {CharacterSkin::Basic, "basic"},
    {CharacterSkin::WatchAdRed, "red"},
    {CharacterSkin::WatchAdBlue, "blue"},
    {CharacterSkin::YellowHat, "yellow-hat"},
    {CharacterSkin::Dino, "dino"},
    {CharacterSkin::Pig, "pig"},
    {CharacterSkin::Doremon, "tinkerer"},
    {CharacterSkin::Pilot, "pilot"},
});
// PortraitOf indexes the table by enum value instead of searching it, so a skin that is added or
// moved without its row here has to stop the build.
static_assert(IsOnePerValue(Portraits, NamesOf(CharacterSkin{}).size(), &std::pair<CharacterSkin, const char*>::first),
              "a portrait for each CharacterSkin, in its order");

// YellowHat, for example, is at index 3 and gives "portraits/hero-yellow-hat". A value outside the
// table makes at() throw.
std::string PortraitOf(CharacterSkin skin) {
    return fmt::format("portraits/hero-{}", Portraits.at(static_cast<std::size_t>(skin)).second);
}

/// Cards of one size in rows, from the top left.
struct Grid {
    // Counts cells from the middle of the grid, with y growing upwards, so row 0 is the highest.
    // In a grid of 3 by 2 with cards of 390 by 300 around (-190, -75), index 0 is cell (-1, 0.5)
    // and lands at (-596, 83); index 5 is cell (1, -0.5) and lands at (216, -233). The index is
    // not checked against rows: one too many falls into a further row below.
    Place At(std::size_t index) const {
        const std::size_t row = index / columns;
        const Vector2 cell{static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2,
                           static_cast<float>(rows - 1) / 2 - static_cast<float>(row)};
        return Place::At(middle + cell * (card + Vector2{Gap, Gap}), card);
    }

    // The index does double duty: it picks the cell and it ends the node's name, as in "Pack0",
    // which keeps the names apart under one parent.
    Button& AddCard(Node& parent, std::string_view name, std::size_t index) const {
        return AddPictureButton(parent, fmt::format("{}{}", name, index), "ui/card", At(index));
    }

    static constexpr float Gap = 16;

    // Both counts must be at least 1: At divides by columns, and subtracting 1 from an unsigned
    // zero would wrap round.
    std::size_t columns;
    std::size_t rows;
    Vector2 card;
    // Centre of the whole grid, not of its first card, so a grid that gains columns grows to both
    // sides.
    Vector2 middle;
};

/// A line of a card, measured from its top.
Label& AddLine(Node& card, float y, const Host::TextStyle& style, std::string text = {}) {
    // Stretches between the card's upper corners, so the width follows the card, less 36, and the
    // height follows the type: 1.3 times the size, or 59.8 for size 46.
    return AddLabel(card, std::move(text), style,
                    {Anchor::TopLeft, Anchor::TopRight, {0, -y}, {-36, style.size * 1.3f}});
}

// The y counts downwards from the card's top, as in AddLine, and is negated because a Place counts
// upwards.
constexpr Place Picture(float y, Vector2 size) {
    return Place::At(Anchor::Top, {0, -y}, size);
}

/// On a card's upper right corner.
Label& AddBadge(Node& card, std::string text, float width) {
    // Half the width is taken off so that the tag's right end sticks out 8 beyond the card
    // whatever its width: the middle is at -107 for a width of 230, and at -57 for 130. The label
    // returned is a direct child of the tag, which BuildBoosterBuy relies on to reach the tag.
    Node& tag = AddImage(card, "ui/tag", Place::At(Anchor::TopRight, {8 - width / 2, -20}, {width, 50})).GetNode();
    return AddLabel(tag, std::move(text), Outlined(32), Place::Fill({12, 0}));
}

// Shared by the gun shop, which fills the card at once with Show, and by the best offers page,
// which hands its cards to GunShopLayer.
GunInfoDialog AddGunCard(Node& parent, const Grid& grid, std::size_t index) {
    Button& button = grid.AddCard(parent, "Gun", index);
    Node& card = button.GetNode();
    return {.button = button,
            .icon = AddBoosterIcon(card, Picture(175, {220, 176})),
            .nameText = AddLine(card, 55, Ink(46)),
            .damageText = AddLine(card, 300, Ink(34)),
            .numBulletText = AddLine(card, 350, Ink(40)),
            .costText = AddPriceTag(card, Tone::Green, "", "coin")};
}

Node& AddGoldPage(Node& panel) {
    Node& page = AddRect(panel, "GoldPage");
    // Goes by pack index, and null means no badge. More entries than PackCount would not compile;
    // fewer would leave the last packs without one.
    constexpr std::array<const char*, GoldShopLayer::PackCount> Badges{nullptr, nullptr,      "Recommended",
                                                                       nullptr, "Top choice", "Best deal"};
    constexpr Grid Packs{3, 2, {390, 300}, {-190, -75}};
    std::vector<ShopItem> packs;
    for (std::size_t index = 0; index < GoldShopLayer::PackCount; ++index) {
        Button& button = Packs.AddCard(page, "Pack", index);
        Node& card = button.GetNode();
        AddImage(card, fmt::format("icons/gold-{}", index), Place::At({-92, 48}, {170, 150}));
        packs.push_back({button, AddLabel(card, "", Ink(54), Place::At({88, 48}, {165, 90}))});
        AddPriceTag(card, Tone::Green, "FREE");
        if (const char* badge = Badges.at(index)) {
            AddBadge(card, badge, 230);
        }
    }
    // As tall as the two rows of packs with their gap, 2 * 300 + 16 = 616, and on the same middle
    // line, so the edges line up.
    Button& watchAd = AddPictureButton(page, "WatchAd", "ui/card-selected", Place::At({612, -75}, {364, 616}));
    Node& card = watchAd.GetNode();
    AddLine(card, 70, Ink(50), "Bonus");
    AddSunburst(card, 380, {0, 20});
    AddIcon(card, "gift", 240, {0, 20});
    AddPriceTag(card, Tone::Amber, "WATCH", "video");
    // Added after the rest of the card so that it lies over all of it. Being slightly see-through,
    // it lets the card show darkly behind the clock and the countdown.
    Image& cover = AddImage(card, "ui/card", Place::Fill());
    cover.SetColor({0.35f, 0.3f, 0.3f, 0.85f});
    AddIcon(cover.GetNode(), "clock", 130, {0, 70});
    page.Add<CountdownText>(AddLabel(cover.GetNode(), "", Outlined(64), Place::At({0, -60}, {320, 90})));
    page.Add<GoldShopLayer>(GoldShopLayer::View{std::move(packs), watchAd, cover.GetNode()});
    return page;
}

Node& AddBestOfferPage(Node& panel) {
    Node& page = AddRect(panel, "BestOfferPage");
    constexpr Grid Boosters{1, 2, {440, 300}, {-574, -75}};
    std::vector<BestOfferItem> offers;
    // Counting rows is enough to visit every card, because this grid has a single column.
    for (std::size_t index = 0; index < Boosters.rows; ++index) {
        Button& button = Boosters.AddCard(page, "Offer", index);
        Node& card = button.GetNode();
        offers.push_back({.button = button,
                          .icon = AddBoosterIcon(card, Place::At({-130, 48}, {140, 140})),
                          .descriptionText = AddLabel(card, "", Ink(46), Place::At({72, 20}, {255, 84})),
                          .amountText = AddLabel(card, "", Ink(60), Place::At({72, 92}, {255, 76})),
                          .costText = AddPriceTag(card, Tone::Green, "", "coin")});
    }
    page.Add<BestOfferShopLayer>(std::move(offers));

    // One column for each offer, so the row widens with GunOffers. The lower y makes up for the
    // shorter cards: -123 - 260 and the boosters' -75 - 308 both end at -383.
    constexpr Grid Guns{GunOffers.size(), 1, {270, 520}, {230, -123}};
    AddLabel(page, "Guns and bullets", Ink(52), Place::At({230, 190}, {900, 80}));
    std::vector<GunInfoDialog> guns;
    guns.reserve(GunOffers.size());
    for (std::size_t index = 0; index < GunOffers.size(); ++index) {
        guns.push_back(AddGunCard(page, Guns, index));
    }
    page.Add<GunShopLayer>(std::move(guns));
    return page;
}

ItemShopTab AddTab(Node& panel, std::string name, float x) {
    Button& button = AddPictureButton(panel, std::move(name), "ui/tab-off", Place::At({x, 305}, {340, 110}));
    // The lit picture covers the button's own unlit one. Braced initializers run from left to
    // right, so the label is added after the picture and stays readable over it.
    return {button, AddImage(button.GetNode(), "ui/tab-on", Place::Fill()),
            AddLabel(button.GetNode(), "", Outlined(48), Place::Fill({24, 12}))};
}

void BuildShop(Node& root) {
    Node& panel = AddPanel(root, "SHOP", {1700, 880});
    // Tabs and pages are listed in the same order, gold first and best offers second; keep the two
    // lists in step when adding one.
    const ShopDialog::View view{.tabItems = {AddTab(panel, "GoldTab", -622), AddTab(panel, "BestOfferTab", -270)},
                                .pages = {&AddGoldPage(panel), &AddBestOfferPage(panel)},
                                .goldBar = AddGoldBar(panel, Anchor::Center, {660, 305}, false),
                                .heartText = AddCounter(panel, "heart", Place::At({130, 305}, {180, 70})),
                                .shieldText = AddCounter(panel, "shield", Place::At({370, 305}, {180, 70}))};
    Wire(AddCloseButton(panel), root.Add<ShopDialog>(panel, view), &ShopDialog::OnBtnMenuClicked);
}

void BuildGunShop(Node& root) {
    Node& panel = AddPanel(root, "GUNS", {1300, 820});
    const CaptionButton watchAd = AddButton(panel, "WatchAd", Tone::Amber,
                                            Place::At(Anchor::Bottom, {0, 112}, {480, 120}), "FREE COINS", "video");
    // Comes after the ad button, whose node it takes, and before the cards, whose clicks need it
    // as their owner.
    auto& dialog = root.Add<ShopGunDialog>(panel, watchAd.button.GetNode());
    constexpr Grid Guns{GunOffers.size(), 1, {280, 510}, {0, 58}};
    for (std::size_t index = 0; const GunOffer& offer : GunOffers) {
        const GunInfoDialog card = AddGunCard(panel, Guns, index++);
        card.Show(offer);
        // Wire copies the gun type into the click handler, so each card keeps its own gun after
        // the loop has moved on.
        Wire(card.button, dialog, &ShopGunDialog::OnGunPressed, offer.goods.type);
    }
    Wire(watchAd, dialog, &ShopGunDialog::OnAdsButtonPressed);
    Wire(AddCloseButton(panel), dialog, &ShopGunDialog::OnCloseButtonPressed);
}

/// A skin's cell with the buttons on it.
struct SkinCell {
    // Members are initialized in the order of their declaration, not of this list. The skin and
    // the card must stay declared first, because the later parts are put on the card and Add reads
    // both. The enum value serves as the grid index: value 5 in four columns goes to the second
    // row, second column.
    SkinCell(Node& panel, const Grid& grid, CharacterSkin shown)
        : skin(shown),
          card(grid.AddCard(panel, "Skin", static_cast<std::size_t>(shown))),
          highlight(AddImage(card.GetNode(), "ui/card-selected", Place::Fill())),
          portrait(AddImage(card.GetNode(), PortraitOf(skin), Picture(122, {200, 220}))),
          worn(AddLabel(card.GetNode(), "WORN", Ink(46), Action)),
          equip(Add("Equip", Tone::Blue, "WEAR")),
          buy(Add("Buy", Tone::Green, "", "coin")),
          watchAd(Add("WatchAd", Tone::Amber, "", "video")) {}

    // Ends the name with the skin's number, as in "Equip3", since every cell has the same set of
    // buttons.
    CaptionButton Add(std::string_view name, Tone tone, std::string caption, std::string_view icon = {}) const {
        return AddButton(card.GetNode(), fmt::format("{}{}", name, static_cast<int>(skin)), tone, Action,
                         std::move(caption), icon);
    }

    // Files the WORN label and the three buttons under the state that each stands for. Only the
    // buy and ad captions are passed on as text to change; WEAR and WORN are fixed.
    SkinCharacterItem Item() const {
        using enum SkinCharacterItem::State;
        SkinCharacterItem item{skin, {}, highlight.GetNode(), buy.caption, watchAd.caption};
        item.layers.Add(Equipped, worn.GetNode());
        item.layers.Add(Equip, equip.button.GetNode());
        item.layers.Add(Buy, buy.button.GetNode());
        item.layers.Add(WatchAds, watchAd.button.GetNode());
        return item;
    }

    // Shared by the WORN label and all three buttons, which would cover one another if shown
    // together.
    static constexpr Place Action = Place::At(Anchor::Bottom, {0, 64}, {236, 96});

    CharacterSkin skin;
    Button& card;
    Image& highlight;
    Image& portrait;
    Label& worn;
    CaptionButton equip;
    CaptionButton buy;
    CaptionButton watchAd;
};

void BuildSkinShop(Node& root) {
    Node& panel = AddPanel(root, "OUTFITS", {1700, 880});
    Node& stage = AddImage(panel, "ui/well", Place::At({-565, -75}, {460, 616})).GetNode();
    AddSunburst(stage, 450, {0, 60});
    ShopSkinDialog::View view{.skinInfoText = AddLabel(stage, "", Ink(40), Place::At({0, -230}, {400, 110})),
                              .goldBar = AddGoldBar(panel, Anchor::Center, {-565, 305})};
    // Room for eight cells, exactly one for each entry of Portraits. A ninth skin needs another
    // row, or it would land below the grid.
    constexpr Grid Skins{4, 2, {264, 354}, {243, -21}};
    std::vector<SkinCell> cells;
    for (const CharacterSkin skin : Portraits | std::views::keys) {
        view.items.push_back(cells.emplace_back(panel, Skins, skin).Item());
        // The large portraits all lie on the same spot of the stage, keyed by skin, and none is
        // hidden here.
        view.displayed.Add(skin, AddImage(stage, PortraitOf(skin), Place::At({0, 55}, {400, 440})).GetNode());
    }
    auto& dialog = root.Add<ShopSkinDialog>(panel, std::move(view));
    // A second pass, because the dialog takes the finished view and only then exists to be wired
    // to. The skin is copied into each handler, so the cells may go when this function returns.
    for (const SkinCell& cell : cells) {
        Wire(cell.card, dialog, &ShopSkinDialog::OnPressCallback, cell.skin);
        Wire(cell.equip, dialog, &ShopSkinDialog::OnPressEquipCallback, cell.skin);
        Wire(cell.buy, dialog, &ShopSkinDialog::OnPressBuyCallback, cell.skin);
        Wire(cell.watchAd, dialog, &ShopSkinDialog::OnPressWatchAdCallback, cell.skin);
    }
    Wire(AddCloseButton(panel), dialog, &ShopSkinDialog::OnCloseButtonPressed);
}

void BuildNewOutfit(Node& root) {
    Node& panel = AddPanel(root, "NEW OUTFIT!", {940, 760});
    AddSunburst(panel, 520, {0, 60});
    AddImage(panel, PortraitOf(Constant::FREE_SKIN), Place::At({0, 60}, {400, 440}));
    // The two buttons balance about the panel's middle despite their different widths: this one
    // spans 0 to 380, the other -380 to -40.
    const CaptionButton claim =
        AddButton(panel, "WatchAd", Tone::Amber, Place::At(Anchor::Bottom, {190, 112}, {380, 120}), "CLAIM", "video");
    auto& dialog = root.Add<UnlockNewOutfit>(panel, claim.button.GetNode());
    Wire(claim, dialog, &UnlockNewOutfit::OnWatchAdsButtonPressed);
    Wire(AddButton(panel, "LoseIt", Tone::Grey, Place::At(Anchor::Bottom, {-210, 112}, {340, 120}), "NO THANKS"),
         dialog, &UnlockNewOutfit::OnLoseItButtonPressed);
}

void BuildBoosterBuy(Node& root) {
    Node& panel = AddPanel(root, "SUPPLIES", {1100, 680});
    AddGoldBar(panel, Anchor::Bottom, {25, 95}, false);
    constexpr Grid Tiers{3, 1, {310, 400}, {0, 40}};
    std::vector<BoosterBuyItem> items;
    for (std::size_t index = 0; index < Tiers.columns; ++index) {
        Button& button = Tiers.AddCard(panel, "Tier", index);
        Node& card = button.GetNode();
        const BoosterIcon icon = AddBoosterIcon(card, Picture(125, {200, 160}));
        Label& discount = AddBadge(card, "", 130);
        // The dialog gets the tag as well as the text on it, so the badge can be handled as a
        // whole and not just emptied.
        items.push_back({.button = button,
                         .icon = icon,
                         .amountText = AddLine(card, 245, Ink(60)),
                         .costText = AddPriceTag(card, Tone::Green, "", "coin"),
                         .discountText = discount,
                         .discountLayer = *discount.GetNode().Parent()});
    }
    Wire(AddCloseButton(panel), root.Add<BoosterBuyDialog>(panel, std::move(items)),
         &BoosterBuyDialog::OnCloseButtonPressed);
}

void BuildBeginBooster(Node& root) {
    Node& panel = AddPanel(root, "HEAD START", {900, 620});
    constexpr Grid Gifts{2, 1, {300, 300}, {0, 55}};
    std::vector<BeginBoosterDialog::TypeAndLayer> gifts;
    for (const BoosterType type : {BoosterType::Heart, BoosterType::Shield}) {
        // The number of gifts so far is the index of the next card, so the heart goes to x = -158
        // and the shield to x = 158. These are plain pictures, not buttons: one claim button
        // serves both.
        Node& card = AddImage(panel, "ui/card", Gifts.At(gifts.size())).GetNode();
        AddBoosterIcon(card, Picture(115, {170, 170}), type);
        gifts.push_back({type, card, AddLine(card, 238, Ink(60))});
    }
    auto& dialog = root.Add<BeginBoosterDialog>(panel, std::move(gifts));
    Wire(AddButton(panel, "WatchAd", Tone::Amber, Place::At(Anchor::Bottom, {0, 112}, {380, 120}), "CLAIM", "video"),
         dialog, &BeginBoosterDialog::OnAdsButtonPressed);
    Wire(AddCloseButton(panel), dialog, &BeginBoosterDialog::OnCloseButtonPressed);
}

} // namespace

// Only stores the builders; it has to run before one of these dialogs is created. Each builder
// must add the very dialog type that it is registered under, since the path comes from that type's
// Name.
void RegisterShops() {
    RegisterDialog<ShopDialog>(BuildShop);
    RegisterDialog<ShopGunDialog>(BuildGunShop);
    RegisterDialog<ShopSkinDialog>(BuildSkinShop);
    RegisterDialog<UnlockNewOutfit>(BuildNewOutfit);
    RegisterDialog<BoosterBuyDialog>(BuildBoosterBuy);
    RegisterDialog<BeginBoosterDialog>(BuildBeginBooster);
}

} // namespace App::Content
