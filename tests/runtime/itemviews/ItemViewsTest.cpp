/*
 * Builds small node trees for the item views and checks what they show as the economy beneath them
 * changes. A shop view asks a factory for a view per item id; the views report presses through
 * signals, which the fixture connects to the purchase, equip and upgrade calls, and the resulting
 * changes flow back into labels and layers. The balance view is tested apart from the shop, as it
 * animates over time and has its own formatting. Tests find parts by item id and part name, so the
 * names given in the builders must match those used in the checks.
 */
#include "runtime/itemviews/ItemManagerView.h"
#include "runtime/itemviews/StoreItemBalanceView.h"
#include "support/Economy.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;

// Makes a named child and puts one component on it, returning the component so that it can be
// handed straight to a view.
template <class T, class... Arguments>
T& Part(Node& node, const char* name, Arguments... arguments) {
    return node.AddChild(name).Add<T>(arguments...);
}

Host::Label& Text(Node& node, const char* name) {
    return Part<Host::Label>(node, name, "", Host::TextStyle{});
}

void PackView(Node& node) {
    // The children may be made in either order here, since function arguments have no fixed order
    // of evaluation; lookup by name keeps that from mattering.
    node.Add<StoreItemPackView>(
        StoreItemAdView::View{&Part<Host::Button>(node, "Buy"), Text(node, "Gain"), Part<Host::Image>(node, "Icon")},
        Text(node, "Cost"), Part<Host::Image>(node, "Currency"));
}

void InventoryView(Node& node) {
    node.Add<InventoryItemView>(InventoryItemView::View{{Part<Host::Image>(node, "Icon"), &Text(node, "Name")},
                                                        node.AddChild("Equipped"),
                                                        node.AddChild("Unequipped"),
                                                        node.AddChild("ForSale"),
                                                        Text(node, "Cost"),
                                                        Part<Host::Button>(node, "Equip"),
                                                        Part<Host::Button>(node, "Buy")});
}

void UpgradeView(Node& node) {
    node.Add<UpgradeItemView>(UpgradeItemView::View{{Part<Host::Image>(node, "Icon")},
                                                    node.AddChild("Max"),
                                                    node.AddChild("Next"),
                                                    Text(node, "Cost"),
                                                    Part<Host::Button>(node, "Upgrade")});
}

struct ItemViewsTest : testing::Test, Testing::Harness, Economy {
    /// A shop whose presses buy, equip and upgrade.
    ItemManagerView& OpenShop(std::vector<std::string> items) {
        // ItemManagerView is given only a factory and ids, so the managers have to be in the
        // locator before it is built.
        for (const auto& service : std::vector<std::shared_ptr<IService>>{store, inventory, upgrades}) {
            ServiceLocator::Instance().Provide(service);
        }
        const auto icons = std::make_shared<ScriptableItemIconConfigImpl>();
        // Only gold gets the coin sprite, so finding the coin on a pack's currency image proves
        // that the icon came from the currency and not from the pack.
        icons->entries = {{"gold", coin}, {"pack", other}, {"cap", other}, {"crown", other}, {"sword_upgrade", other}};
        const auto config = std::make_shared<ScriptableItemViewConfigImpl>(icons);
        using Ids = std::vector<std::string>;
        const auto factory = std::make_shared<ScriptableMultiItemViewFactory>();
        // Each factory serves just the ids it lists. No factory lists gem, so a shop asked for it
        // makes no view.
        factory->itemViewFactories = {
            std::make_shared<ScriptableStoreItemPackFactory>(Ids{"pack"}, PackView, config),
            std::make_shared<ScriptableInventoryItemFactory>(Ids{"cap", "crown"}, InventoryView, config),
            std::make_shared<ScriptableUpgradeItemFactory>(Ids{"sword_upgrade"}, UpgradeView, config)};
        auto& shop = node.Add<ItemManagerView>(factory, std::move(items));
        // A view only announces a press; without these connections the buttons would change
        // nothing.
        shop.StoreItemBuyPressed.Connect(shop, &IStoreItem::Purchase);
        shop.InventoryItemEquipPressed.Connect(shop, &IInventoryItem::Equip);
        shop.UpgradeItemUpgradePressed.Connect(shop, &IUpgradeItem::Upgrade);
        return shop;
    }

    StoreItemBalanceView& AddBalanceView(std::vector<ConfigLegacy> configs = {}) {
        Node& root = node.AddChild("gold");
        // The 0.5 is the time in seconds that the shown number takes to reach a new balance.
        auto& view = root.Add<StoreItemBalanceView>(
            StoreItemBalanceView::View{nullptr, Part<Host::Image>(root, "Icon"), Text(root, "Balance")}, 0.5f, configs);
        view.SetModel(store->GetItem("gold"));
        return view;
    }

    // Both lookups are dereferenced without a check, so the item's view and the named part must
    // exist.
    Node& At(const char* item, const char* part) { return *node.FindChild(item)->FindChild(part); }
    std::string TextAt(const char* item, const char* part) { return At(item, part).Get<Host::Label>().Text(); }
    // Emits the button's signal directly, so neither layout nor a simulated touch is involved.
    void Press(const char* item, const char* part) { At(item, part).Get<Host::Button>().Clicked.Emit(); }

    Node& node = Scene().AddChild();
    Host::Sprite coin{"objects/coin#face"};
    Host::Sprite other{"objects/coin#back"};
};

TEST_F(ItemViewsTest, APackShowsItsGainAndCostAndAnUnservedItemIsLeftOut) {
    OpenShop({"gem", "pack"});
    EXPECT_EQ(node.Children().size(), 1U);
    EXPECT_EQ(TextAt("pack", "Gain"), "5");
    EXPECT_EQ(TextAt("pack", "Cost"), "30");
    EXPECT_EQ(At("pack", "Currency").Get<Host::Image>().GetSprite(), coin);
    Press("pack", "Buy");
    // The purchase pays out gems even though the gem itself has no view in this shop.
    EXPECT_EQ(store->GetBalance("gem"), 5);
}

TEST_F(ItemViewsTest, InventoryViewsFollowOwningAndEquipping) {
    OpenShop({"cap", "crown"});
    // Reports the layers in the order for sale, unequipped, equipped; exactly one is expected to
    // be active.
    const auto layers = [this](const char* item) {
        return std::vector{At(item, "ForSale").IsActive(), At(item, "Unequipped").IsActive(),
                           At(item, "Equipped").IsActive()};
    };
    EXPECT_EQ(TextAt("cap", "Cost"), "FREE");
    EXPECT_EQ(TextAt("crown", "Name"), "Crown");
    EXPECT_THAT(layers("cap"), ElementsAre(true, false, false));
    Press("cap", "Buy");
    // The cap is the default and was equipped all along, but being unowned took precedence in the
    // view. Buying it therefore leads straight to the equipped layer.
    EXPECT_THAT(layers("cap"), ElementsAre(false, false, true));
    Press("crown", "Buy");
    Press("crown", "Equip");
    EXPECT_THAT(layers("cap"), ElementsAre(false, true, false));
    EXPECT_THAT(layers("crown"), ElementsAre(false, false, true));

    // The first view found belongs to an inventory item, so it rejects a model that is merely a
    // store item.
    EXPECT_THROW(node.FindBelow<IItemView>()->SetModel(store->GetItem("gold")), Host::InvalidCastError);
}

TEST_F(ItemViewsTest, AnUpgradeViewShowsTheNextCostUntilTheLastLevel) {
    OpenShop({"sword_upgrade"});
    // Makes 105 gold. The second upgrade costs 95, so the first may take at most 10 for both
    // presses to succeed.
    store->AddBalance("gold", 5);
    for (const char* cost : {"95", "0"}) {
        EXPECT_FALSE(At("sword_upgrade", "Max").IsActive());
        Press("sword_upgrade", "Upgrade");
        EXPECT_EQ(TextAt("sword_upgrade", "Cost"), cost);
    }
    // The layer for the last level appears only after the second press, when no cost is left and
    // the label reads 0.
    EXPECT_TRUE(At("sword_upgrade", "Max").IsActive());
}

TEST_F(ItemViewsTest, ABalanceCountsOnFromWhatItShowsAndOnlyForItsPresentModel) {
    auto& view = AddBalanceView();
    EXPECT_EQ(TextAt("gold", "Balance"), "100");
    store->AddBalance("gold", 100);
    RunSeconds(0.25f);
    const float midway = view.DisplayBalance();
    // Half of the 0.5 seconds has passed, so the number is on its way from 100 to 200. The exact
    // value is not pinned, as it depends on the easing and the frame times.
    EXPECT_THAT(midway, testing::AllOf(testing::Gt(100), testing::Lt(200)));
    store->AddBalance("gold", -200);
    RunFrames();
    // The new target is 0, but counting restarts from the number on display; a jump to 200 or to 0
    // would miss the margin of 15.
    EXPECT_NEAR(view.DisplayBalance(), midway, 15);
    RunSeconds(0.5f);
    EXPECT_EQ(TextAt("gold", "Balance"), "0");

    view.SetModel(store->GetItem("gem"));
    store->AddBalance("gold", 7);
    view.SetAutoSyncBalance(false);
    store->AddBalance("gem", 7);
    // Gold is no longer the model, and syncing was off before the gems came in. Either change
    // getting through would make this 7.
    EXPECT_EQ(view.Balance(), 0);
}

TEST_F(ItemViewsTest, ABalanceTakesItsOwnFormatBeforeTheItems) {
    auto& view = AddBalanceView({{"gold", coin, "x{0:0}"}});
    // Without animation the balance is shown at once, so the texts below can be read without
    // running frames.
    view.SetBalance(-7, false);
    EXPECT_EQ(At("gold", "Icon").Get<Host::Image>().GetSprite(), coin);
    // An empty format falls back to the one configured for gold, x{0:0}. Zero padding applies to
    // the digits after the sign, so -7 with 000 becomes -007.
    for (const auto& [format, text] : {std::pair{"", "x-7"}, {"{0} g", "-7 g"}, {"{0:000}/{0:0.0}", "-007/-7.0"}}) {
        view.SetFormat(format);
        EXPECT_EQ(TextAt("gold", "Balance"), text);
    }
    // These fail for an index beyond the single argument, a placeholder that is never closed and a
    // lone opening brace.
    for (const char* format : {"{1}", "{0:0", "a{"}) {
        EXPECT_THROW(view.SetFormat(format), Host::ArgumentError);
    }
}

} // namespace
} // namespace Vantrel
