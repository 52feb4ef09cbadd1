/*
 * Declares the store, its items and the configuration that builds it. An item holds no balance of
 * its own: it reads its texts and direct costs from its configuration and passes everything else
 * to the manager by id. The manager owns the items and the balances, and the configuration creates
 * the manager with its analytics and data services.
 */
#pragma once

#include "host/async/Combinators.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/services/ServiceConfig.h"
#include "runtime/store/IStoreManager.h"

#include <map>

namespace Vantrel {

class IAnalyticsManager;
class IDataManager;

/// A configuration joined to the store, which must outlive it. An item behind a richer interface derives
/// from `BasicStoreItem<ThatInterface>`.
template <std::derived_from<IStoreItem> Interface>
class BasicStoreItem : public ObserverManager<StoreItemObserver, Interface> {
public:
    BasicStoreItem(std::shared_ptr<const IStoreItemConfig> config, IStoreManager& manager)
        : _config(std::move(config)), _manager(manager) {}

    const std::string& Id() const override { return _config->Id(); }
    const std::string& Name() const override { return _config->Name(); }
    const std::string& Description() const override { return _config->Description(); }
    // Only the direct costs, straight from the configuration; `GetAllCosts` asks the manager to
    // expand them.
    ItemBundles Costs() const override { return _config->Costs(); }
    ItemBundles Gains() const override { return _config->Gains(); }
    int Balance() const override { return _manager.GetBalance(Id()); }
    StoreResult Purchase() override { return _manager.Purchase(Id()); }
    ItemBundles GetAllCosts() const override { return _manager.GetAllCosts(Id()); }
    ItemBundles GetAllGains() const override { return _manager.GetAllGains(Id()); }

private:
    std::shared_ptr<const IStoreItemConfig> _config;
    // The manager owns its items, so a reference avoids a cycle of shared pointers.
    IStoreManager& _manager;
};

using StoreItem = BasicStoreItem<IStoreItem>;

class StoreManager final : public ObserverManager<StoreManagerObserver, IStoreManager> {
public:
    /// The default balances count only while nothing is stored under the key. Raises for a repeated id.
    StoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager,
                 std::string dataKey, const std::vector<StoreItemConfig>& itemConfigs,
                 const ItemBundles& defaultBalances);

    Task<> Initialize() override;
    void AddItem(std::shared_ptr<IStoreItem> item) override;
    IStoreItem* GetItem(const std::string& id) const override;
    ItemBundles GetAllGains(const std::string& id) const override;
    ItemBundles GetAllCosts(const std::string& id) const override;
    StoreResult Purchase(const std::string& id, int amount = 1) override;
    StoreResult CanPurchase(const std::string& id) const override { return TestPurchase(id, 1); }
    // Does not look at `_items`, so the id need not belong to a known item.
    int GetBalance(const std::string& id) const override { return _data.balances.ValueOr(id); }
    void AddBalance(const std::string& id, int amount) override;

private:
    struct Data {
        // Ties the field to the name "balances" for whichever visitor is passed in.
        void Describe(auto member) { member("balances", balances); }

        OrderedMap<std::string, int> balances;
    };

    // With `Later` the caller must call `Save` itself once its changes are done, as `Purchase`
    // does.
    enum class Saving { Now, Later };

    Task<> Start();
    // `select` is `Costs` or `Gains`, so one walk serves both directions.
    ItemBundles Expand(const ItemBundle& root, ItemBundles (IStoreItem::*select)() const) const;
    ItemBundles ExpandCosts(const std::string& id, int amount) const;
    /// The costs that are really paid: those that have no costs of their own.
    ItemBundles LeafCosts(const std::string& id, int amount) const;
    // Checks that the item exists and that its leaf costs can be paid; it changes nothing.
    StoreResult TestPurchase(const std::string& id, int amount) const;
    void ChangeBalance(IStoreItem& item, int amount, Saving saving);
    void Save();

    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IDataManager> _dataManager;
    std::string _dataKey;
    // Holds the default balances until `Start` replaces them with what the data manager returns.
    Data _data;
    // Items are added but not removed, so a pointer from `GetItem` stays good as long as the
    // manager lives.
    std::map<std::string, std::shared_ptr<IStoreItem>> _items;
    Host::SingleFlight<> _initializer;
    // Guards `ChangeBalance`, and so both purchases and `AddBalance`.
    bool _isLoaded = false;
};

struct ScriptableStoreManagerConfig final : ScriptableServiceConfig<IStoreManager> {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    /// Orders the items by id, and keeps the first of each.
    void SortItems();

    // Balances are read and saved under this key, so a new key starts again from the defaults
    // unless it already has data.
    std::string dataKey = "store_manager";
    // An id may appear once; the constructor of `StoreManager` raises for a second entry.
    ItemBundles defaultBalances;
    // Repeated ids make that constructor raise too, unless `SortItems` has removed them.
    std::vector<StoreItemConfig> items;
};

} // namespace Vantrel
