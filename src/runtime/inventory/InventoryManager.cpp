#include "runtime/inventory/InventoryManager.h"

#include "runtime/data/DataManager.h"
#include "runtime/store/StoreManager.h"

namespace Vantrel {
namespace {

constexpr auto DataKey = "inventory_manager_data";

class InventoryItem final : public BasicStoreItem<IInventoryItem> {
public:
    InventoryItem(const ScriptableInventoryItemConfig& config, IInventoryManager& inventoryManager,
                  IStoreManager& storeManager)
        : BasicStoreItem(std::make_shared<ScriptableInventoryItemConfig>(config), storeManager),
          _category(config.Category()),
          _inventoryManager(&inventoryManager) {}

    const std::string& Category() const override { return _category; }
    bool IsOwned() const override { return _inventoryManager->IsOwned(Id()); }
    bool IsEquipped() const override { return _inventoryManager->GetEquippedItem(_category) == this; }
    StoreResult Equip() override { return _inventoryManager->Equip(Id()); }
    int Balance() const override { return IsOwned() ? 1 : 0; }
    StoreResult Purchase() override { return _inventoryManager->Purchase(Id()); }

private:
    std::string _category;
    /// The store keeps the item, and outlives the inventory.
    Handle<IInventoryManager> _inventoryManager;
};

} // namespace

InventoryManager::InventoryManager(std::shared_ptr<IDataManager> dataManager,
                                   std::shared_ptr<IStoreManager> storeManager, const ItemConfigs& items,
                                   const ItemConfigs& defaultEquippedItems)
    : _dataManager(std::move(dataManager)), _storeManager(std::move(storeManager)) {
    for (const auto& config : defaultEquippedItems) {
        if (_data.equippedItems.Contains(config.Category())) {
            throw Host::ArgumentError("There are two default items of the category " + config.Category());
        }
        _data.equippedItems[config.Category()] = config.Id();
    }
    for (const auto& config : items) {
        if (_items.Contains(config.Id())) {
            throw Host::ArgumentError("There are two inventory items with the id " + config.Id());
        }
        _items[config.Id()] = std::make_shared<InventoryItem>(config, *this, *_storeManager);
    }
}

Task<> InventoryManager::Initialize() {
    return _initializer.Run([this] { return Start(); });
}

IInventoryItem* InventoryManager::GetEquippedItem(const std::string& category) const {
    const std::string* id = _data.equippedItems.Find(category);
    return id ? GetItem(*id) : nullptr;
}

StoreResult InventoryManager::Equip(const std::string& id) {
    // Otherwise the defaults would be saved over the player's choice.
    if (!_isLoaded) {
        throw Host::InvalidOperationError("The inventory has not been initialized");
    }
    if (!IsOwned(id)) {
        return StoreResult::Failure("Item not owned");
    }
    IInventoryItem* item = GetItem(id);
    if (!item) {
        return StoreResult::Failure("Item not exist");
    }
    IInventoryItem* old = GetEquippedItem(item->Category());
    if (old == item) {
        return StoreResult::Failure("Item already equipped");
    }
    _data.equippedItems[item->Category()] = id;
    _dataManager->Set(DataKey, _data);
    for (IInventoryItem* changed : {old, item}) {
        if (changed) {
            changed->DispatchEvent(&InventoryItemObserver::OnEquippedChanged);
            DispatchEvent(&InventoryManagerObserver::OnItemEquippedChanged, *changed);
        }
    }
    return StoreResult::Success();
}

StoreResult InventoryManager::Purchase(const std::string& id) {
    IInventoryItem* item = GetItem(id);
    StoreResult result = item ? _storeManager->Purchase(id) : StoreResult::Failure("Item not exist");
    if (result) {
        item->DispatchEvent(&InventoryItemObserver::OnOwnedChanged);
        DispatchEvent(&InventoryManagerObserver::OnItemOwnedChanged, *item);
    }
    return result;
}

Task<> InventoryManager::Start() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    for (const auto& [id, item] : _items) {
        _storeManager->AddItem(item);
    }
    _data = _dataManager->Get(DataKey, _data);
    _isLoaded = true;
}

std::vector<std::type_index> ScriptableInventoryManagerConfigImpl::DependentServices() const {
    return {typeid(IDataManager), typeid(IStoreManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableInventoryManagerConfigImpl::CreateInitializer(const ServiceDependencies& services) const {
    return Initializing(std::make_shared<InventoryManager>(services.At<IDataManager>(0), services.At<IStoreManager>(1),
                                                           items, defaultEquippedItems));
}

} // namespace Vantrel
