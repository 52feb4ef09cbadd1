/*
 * Checks balances, purchases and configuration errors of the store against a small catalogue in
 * which items cost or yield other items. Make builds a store and Open also initializes it; both
 * use the fixture's one data manager, so opening a second store shows what the first has saved.
 * Stored returns the saved entry as text, so a test can also prove that nothing was written.
 */
#include "runtime/store/StoreManager.h"

#include "runtime/analytics/AnalyticsManager.h"
#include "runtime/data/DataManager.h"
#include "support/Harness.h"
#include "support/Throws.h"

namespace Vantrel {
namespace {

using testing::ElementsAre;
using Testing::RaisesWith;

class StoreManagerTest : public testing::Test, public Testing::Harness {
protected:
    std::shared_ptr<IStoreManager> Make(const ItemBundles& defaults = {{"gold", 500}}) const {
        return std::make_shared<StoreManager>(HostAnalyticsManager::Builder{}.Build(), data, "store", items, defaults);
    }

    std::shared_ptr<IStoreManager> Open(const ItemBundles& defaults = {{"gold", 500}}) const {
        auto store = Make(defaults);
        store->Initialize().Result();
        return store;
    }

    // Stays empty when there is no entry, as the callback then does not run.
    std::string Stored() const {
        std::string text;
        data->ReadEntry("store", [&](const auto& json) { text = json.dump(); });
        return text;
    }

    std::shared_ptr<IDataManager> data = std::make_shared<JsonDataManager>();
    std::vector<StoreItemConfig> items{
        StoreItemConfig("gold", "Gold"),
        StoreItemConfig("pack").AddGain("gold", 200),
        StoreItemConfig("crate").AddGain("pack", 2).AddGain("gold", 1),
        StoreItemConfig("ticket").AddCost("gold", 100),
        StoreItemConfig("hat").AddCost("ticket", 2).AddCost("gold", 100),
    };
};

TEST_F(StoreManagerTest, DefaultsCountOnlyUntilSomethingIsStored) {
    const auto store = Open();
    store->AddBalance("unknown", 5);
    EXPECT_EQ(Stored(), "");
    // The first real change saves the defaults along with it, and a balance may go below zero.
    store->AddBalance("pack", -2);
    EXPECT_EQ(Stored(), R"({"balances":{"gold":500,"pack":-2}})");

    EXPECT_THROW(Make()->AddBalance("gold", 1), Host::InvalidOperationError);
    // An entry now exists, so the new defaults are ignored altogether: gold stays 500 and hat is
    // 0, not 1.
    const auto reopened = Open({{"gold", 1}, {"hat", 1}});
    EXPECT_EQ(reopened->GetBalance("gold"), 500);
    EXPECT_EQ(reopened->GetBalance("hat"), 0);

    // Even an empty object counts as stored and turns the defaults off.
    data->WriteEntry("store", RecordJson::Json::object());
    EXPECT_EQ(Open()->GetBalance("gold"), 0);
}

TEST_F(StoreManagerTest, APurchaseYieldsItsGainsThroughOtherItemsAndReportsEachChange) {
    const auto store = Open();
    std::vector<std::string> heard;
    ObserverHandle handle;
    handle.AddObserver(
        *store, {[&](IStoreItem& item, int, int amount) { heard.push_back(item.Id() + std::to_string(amount)); }});
    handle.AddObserver(*store->GetItem("gold"),
                       StoreItemObserver([&](int balance, int) { heard.push_back(std::to_string(balance)); }));

    EXPECT_TRUE(store->Purchase("crate", 2));
    // Two crates yield 2 * 2 = 4 packs and 4 * 200 + 2 * 1 = 802 gold, reported as one change from
    // 500 to 1302. The item's own observer hears it before the store's.
    EXPECT_THAT(heard, ElementsAre("crate2", "pack4", "1302", "gold802"));
    EXPECT_EQ(Lines().back(), "[track_store] [store_result=add_balance] [store_item_id=gold] [store_item_amount=802] "
                              "[store_item_balance=1302]");
    EXPECT_EQ(Open()->GetBalance("gold"), 1302);
    EXPECT_EQ(GetGain(*store, "crate", "gold"), 401);
}

TEST_F(StoreManagerTest, RepeatedCostsAreSummedAndIntermediateOnesNotPaid) {
    const auto store = Open({{"gold", 299}});
    // Two tickets stand for 200 gold and the hat itself adds 100. The entries stay separate in the
    // list, but the purchase must weigh their sum: 299 covers either one and not both.
    EXPECT_EQ(store->GetAllCosts("hat"), (ItemBundles{{"ticket", 2}, {"gold", 200}, {"gold", 100}}));
    EXPECT_EQ(store->Purchase("hat"), StoreResult::Failure("Not enough Gold"));
    EXPECT_EQ(store->CanPurchase("cape"), StoreResult::Failure("Item cape not exist"));
    EXPECT_FALSE(TryRemoveBalance(*store, "gold", 300));
    EXPECT_EQ(Stored(), "");

    SetBalance(*store, "gold", 300);
    EXPECT_TRUE(store->GetItem("hat")->Purchase());
    // No ticket appears, since only the gold beneath it was paid.
    EXPECT_EQ(Stored(), R"({"balances":{"gold":0,"hat":1}})");
}

TEST_F(StoreManagerTest, AFortuneNeverBecomesADebt) {
    constexpr int Most = std::numeric_limits<int>::max();
    const auto store = Open();
    // The cost is 42949672 * 100 = 4294967200, which would wrap to -96 in a 32-bit int and look
    // affordable.
    EXPECT_FALSE(store->Purchase("ticket", Most / 50));
    // The gold gained is far beyond the range of int, so the balance stops at the maximum, and
    // adding 1 leaves it there.
    EXPECT_TRUE(store->Purchase("crate", Most / 2));
    store->AddBalance("gold", 1);
    EXPECT_EQ(store->GetBalance("gold"), Most);
}

TEST_F(StoreManagerTest, FaultyConfigurationsRaise) {
    EXPECT_THAT([] { StoreItemConfig("a").AddCost("a", 1); }, RaisesWith("Cannot reference the same store item ID"));
    for (int link = 1; link < 100; ++link) {
        items.push_back(
            StoreItemConfig(std::to_string(link)).AddGain(link == 1 ? "gold" : std::to_string(link - 1), 1));
    }
    items.push_back(StoreItemConfig("stray").AddCost("gold", 1).AddGain("nothing", 1));
    const auto store = Open();
    // The 99 entries are the item itself, links 97 down to 1, and gold. One more link raises the
    // loop error, although this chain does end.
    EXPECT_EQ(store->GetAllGains("98").size(), 99u);
    EXPECT_THAT([&] { store->GetAllGains("99"); }, RaisesWith("Loop store item id=99"));
    EXPECT_THROW(store->Purchase("stray"), Host::KeyNotFoundError);
    // The unknown gain raises before the cost of 1 gold is taken.
    EXPECT_EQ(store->GetBalance("gold"), 500);

    items.emplace_back("gold");
    EXPECT_THAT([&] { Make(); }, RaisesWith("Item with ID gold already exists"));
}

} // namespace
} // namespace Vantrel
