#pragma once

#include "host/async/Combinators.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/inventory/IInventoryManager.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

class IDataManager;

class ScriptableInventoryItemConfig final : public BasicItem<IStoreItemConfig> {
public:
    /// Without a cost the item is free.
    ScriptableInventoryItemConfig(const IItem& item, std::string category, std::optional<ItemBundle> cost = {})
        : BasicItem(item.Id(), item.Name(), item.Description()),
          _category(std::move(category)),
          _cost(std::move(cost)) {}

    const std::string& Category() const { return _category; }
    ItemBundles Costs() const override { return _cost ? ItemBundles{*_cost} : ItemBundles{}; }
    ItemBundles Gains() const override { return {}; }

private:
    std::string _category;
    std::optional<ItemBundle> _cost;
};

class InventoryManager final : public ObserverManager<InventoryManagerObserver, IInventoryManager> {
public:
    using ItemConfigs = std::vector<ScriptableInventoryItemConfig>;

    /// The defaults need not be owned, and count only while nothing is stored. Raises for two items with one
    /// id, and for two defaults of one category.
    InventoryManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                     const ItemConfigs& items, const ItemConfigs& defaultEquippedItems);

    Task<> Initialize() override;
    IInventoryItem* GetItem(const std::string& id) const override { return _items.ValueOr(id).get(); }
    IInventoryItem* GetEquippedItem(const std::string& category) const override;
    bool IsOwned(const std::string& id) const override { return _storeManager->GetBalance(id) > 0; }
    StoreResult Equip(const std::string& id) override;
    StoreResult Purchase(const std::string& id) override;

private:
    struct Data {
        void Describe(auto member) { member("equipped_items", equippedItems); }

        /// Item ids by category.
        OrderedMap<std::string, std::string> equippedItems;
    };

    Task<> Start();

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    OrderedMap<std::string, std::shared_ptr<IInventoryItem>> _items;
    Host::SingleFlight<> _initializer;
    Data _data;
    bool _isLoaded = false;
};

using ScriptableInventoryManagerConfig = ScriptableServiceConfig<IInventoryManager>;

struct ScriptableInventoryManagerConfigImpl final : ScriptableInventoryManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    InventoryManager::ItemConfigs defaultEquippedItems;
    InventoryManager::ItemConfigs items;
};

} // namespace Vantrel
