/*
 * Buys both levels of a sword and checks the cost, the observer's reports, the refusals and the
 * saved level.
 */
#include "support/Economy.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

TEST(UpgradeManager, EachLevelHasItsOwnCostUntilTheLast) {
    const Testing::Harness app;
    const Economy economy;
    IUpgradeManager& upgrades = *economy.upgrades;
    std::vector<int> levels;
    const ObserverHandle handle = upgrades.AddObserver({[&](IUpgradeItem& item) { levels.push_back(item.Level()); }});

    EXPECT_TRUE(upgrades.Upgrade("sword"));
    // Level one cost 10 of the 100 gold, so 90 are left against a cost of 95; the 5 added next
    // make it exact.
    EXPECT_EQ(upgrades.Upgrade("sword").message, "Not enough Gold");
    economy.store->AddBalance("gold", 5);
    EXPECT_TRUE(upgrades.Upgrade("sword_upgrade"));
    EXPECT_EQ(economy.store->GetBalance("gold"), 0);
    EXPECT_EQ(upgrades.GetItem("sword")->Purchase().message, "Item has maxed level");
    EXPECT_THAT(levels, testing::ElementsAre(1, 2));
    // A second Economy has a data manager of its own, so level 2 must come from saved data.
    EXPECT_EQ(Economy().upgrades->GetLevel("sword"), 2);

    EXPECT_EQ(upgrades.Upgrade("axe").message, "Item not exist");
    EXPECT_EQ(GetMaxLevel(upgrades, "axe"), 0);
}

} // namespace
} // namespace Vantrel
