/*
 * Checks buying and equipping through the inventory and the store beneath it, with the
 * notifications, the saved record and the reasons for refusal. A default item counts as equipped
 * even before it is owned, and gives way when another item of its slot is equipped.
 */
#include "host/storage/KeyValueStore.h"
#include "support/Economy.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

// Bases are built left to right, so the harness exists before the economy and outlives it.
struct InventoryManagerTest : testing::Test, Testing::Harness, Economy {};

TEST_F(InventoryManagerTest, BuyingAndEquippingReplacesTheDefaultAndIsRemembered) {
    std::vector<std::string> events;
    ObserverHandle handle =
        inventory->AddObserver({[&](IInventoryItem& item) { events.push_back("owned " + item.Id()); },
                                [&](IInventoryItem& item) { events.push_back("equipped " + item.Id()); }});
    InventoryItemObserver capObserver;
    capObserver.OnEquippedChanged = [&] { events.emplace_back("cap hears"); };
    IInventoryItem& first = *inventory->GetItem("cap");
    handle.Add(first.AddObserver(capObserver)).Add(first.AddObserver(StoreItemObserver()));
    EXPECT_TRUE(first.IsEquipped() && !first.IsOwned());

    EXPECT_TRUE(store->GetItem("crown")->Purchase());
    EXPECT_EQ(store->GetBalance("gold"), 20);
    EXPECT_TRUE(first.IsEquipped());
    EXPECT_TRUE(inventory->Equip("crown"));
    // The item losing its place is reported before the new one, and its own observer hears before
    // the manager's.
    EXPECT_THAT(events, testing::ElementsAre("owned crown", "cap hears", "equipped cap", "equipped crown"));
    EXPECT_EQ(Shared<Host::KeyValueStore>().Get("inventory_manager_data"), R"({"equipped_items":{"hat":"crown"}})");
    // A second economy reads the stored record, which shows that the choice was saved and not just
    // held in memory.
    EXPECT_TRUE(Economy().inventory->GetItem("crown")->IsEquipped());
}

TEST_F(InventoryManagerTest, ARefusalSaysWhy) {
    EXPECT_EQ(inventory->Equip("crown").message, "Item not owned");
    EXPECT_EQ(inventory->Equip("gold").message, "Item not exist");
    // The store does sell the pack, but the inventory refuses ids that are not its own.
    EXPECT_EQ(inventory->Purchase("pack").message, "Item not exist");
    EXPECT_TRUE(inventory->Purchase("cap"));
    EXPECT_EQ(inventory->Equip("cap").message, "Item already equipped");
    // The crown takes 80 of the 100 gold, so 79 is one short.
    store->AddBalance("gold", -21);
    EXPECT_EQ(inventory->Purchase("crown").message, "Not enough Gold");
    EXPECT_THROW(InventoryManager(data, store, {}, {cap, crown}), Host::ArgumentError);
}

} // namespace
} // namespace Vantrel
