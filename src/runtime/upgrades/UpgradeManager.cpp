/*
 * Turns each upgrade config into a store item whose balance is its level, and raises that level by
 * buying the item. The constructor builds the items and indexes them, and Start hands them to the
 * store after the data manager and the store are ready. An upgrade asked of an item goes to the
 * manager, from there to the store's Purchase, and on success back out as two events, first the
 * item's and then the manager's.
 */
#include "runtime/upgrades/UpgradeManager.h"

#include "runtime/data/DataManager.h"
#include "runtime/store/StoreManager.h"

namespace Vantrel {
namespace {

class UpgradeItem final : public BasicStoreItem<IUpgradeItem> {
public:
    UpgradeItem(const ScriptableUpgradeItemConfig& config, IUpgradeManager& upgradeManager, IStoreManager& storeManager)
        : BasicStoreItem(std::make_shared<ScriptableUpgradeItemConfig>(config), storeManager),
          _baseId(config.BaseId()),
          _costs(config.Costs()),
          _upgradeManager(&upgradeManager) {}

    const std::string& BaseId() const override { return _baseId; }
    int Level() const override { return Balance(); }
    int MaxLevel() const override { return static_cast<int>(_costs.size()); }
    StoreResult Upgrade() override { return _upgradeManager->Upgrade(Id()); }
    // Goes through the manager as well, so that a direct purchase meets the same level limit and
    // sends the same events.
    StoreResult Purchase() override { return Upgrade(); }

    ItemBundles Costs() const override {
        // A balance can be below zero.
        const int next = std::max(Level(), 0);
        // With three costs, level 0 gives the first, level 2 the last, and level 3 an empty list.
        return next < MaxLevel() ? ItemBundles{_costs[next]} : ItemBundles{};
    }

private:
    std::string _baseId;
    ItemBundles _costs;
    /// The store keeps the item, and outlives the manager.
    Handle<IUpgradeManager> _upgradeManager;
};

} // namespace

UpgradeManager::UpgradeManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                               const std::vector<ScriptableUpgradeItemConfig>& items)
    : _dataManager(std::move(dataManager)), _storeManager(std::move(storeManager)) {
    for (const auto& config : items) {
        _storeItems.push_back(std::make_shared<UpgradeItem>(config, *this, *_storeManager));
        // These are plain pointers into what _storeItems keeps alive. When two configs have the
        // same base id, the later one is found under it.
        _items[config.Id()] = _items[config.BaseId()] = _storeItems.back().get();
    }
}

Task<> UpgradeManager::Initialize() {
    return _initializer.Run([this] { return Start(); });
}

IUpgradeItem* UpgradeManager::GetItem(const std::string& id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

int UpgradeManager::GetLevel(const std::string& id) const {
    const IUpgradeItem* item = GetItem(id);
    return item ? item->Level() : 0;
}

StoreResult UpgradeManager::Upgrade(const std::string& id) {
    IUpgradeItem* item = GetItem(id);
    if (!item) {
        return StoreResult::Failure("Item not exist");
    }
    // At its last level the item has no costs left, so it has to be refused before the store is
    // asked.
    if (item->Level() >= item->MaxLevel()) {
        return StoreResult::Failure("Item has maxed level");
    }
    // The caller may have passed the base id, which is not the id of the upgrade, so the item's
    // own id is used.
    StoreResult result = _storeManager->Purchase(item->Id());
    if (result) {
        item->DispatchEvent(&UpgradeItemObserver::OnLevelChanged);
        DispatchEvent(&UpgradeManagerObserver::OnItemLevelChanged, *item);
    }
    return result;
}

Task<> UpgradeManager::Start() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    for (const auto& item : _storeItems) {
        _storeManager->AddItem(item);
    }
}

std::vector<std::type_index> ScriptableUpgradeManagerConfig::DependentServices() const {
    // CreateInitializer reads the services by their place in this list: 0 is the data manager, 1
    // the store.
    return {typeid(IDataManager), typeid(IStoreManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableUpgradeManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    return Initializing(
        std::make_shared<UpgradeManager>(services.At<IDataManager>(0), services.At<IStoreManager>(1), items));
}

} // namespace Vantrel
