/*
 * Wires a store, an inventory and an upgrade manager to one data manager, so that tests of any of
 * them share balances and saved data. The members are built in the order of their declaration, and
 * the constructor then initializes the inventory and the upgrades, waiting for each.
 */
#pragma once

#include "runtime/analytics/IAnalyticsManager.h"
#include "runtime/data/DataManager.h"
#include "runtime/inventory/InventoryManager.h"
#include "runtime/store/StoreManager.h"
#include "runtime/upgrades/UpgradeManager.h"

namespace Vantrel {

/// A started store with 100 gold and a pack of gems, two hats, and a sword with two levels.
struct Economy {
    Economy() {
        inventory->Initialize().Result();
        upgrades->Initialize().Result();
    }

    ScriptableInventoryItemConfig cap{Item("cap", "Cap"), "hat"};
    ScriptableInventoryItemConfig crown{Item("crown", "Crown"), "hat", ItemBundle{"gold", 80}};

    // Must stay above the managers, whose initializers pass it on; the same goes for the store and
    // the two item configurations.
    std::shared_ptr<IDataManager> data = std::make_shared<JsonDataManager>();
    std::shared_ptr<IStoreManager> store =
        std::make_shared<StoreManager>(std::make_shared<NullAnalyticsManager>(), data, "store",
                                       std::vector{StoreItemConfig("gold", "Gold"), StoreItemConfig("gem"),
                                                   StoreItemConfig("pack").AddCost("gold", 30).AddGain("gem", 5)},
                                       ItemBundles{{"gold", 100}});
    std::shared_ptr<IInventoryManager> inventory =
        std::make_shared<InventoryManager>(data, store, std::vector{cap, crown}, std::vector{cap});
    // One cost for each level: 105 gold in all, 5 more than the store starts with.
    std::shared_ptr<IUpgradeManager> upgrades = std::make_shared<UpgradeManager>(
        data, store, std::vector{ScriptableUpgradeItemConfig(Item("sword"), {{"gold", 10}, {"gold", 95}})});
};

} // namespace Vantrel
