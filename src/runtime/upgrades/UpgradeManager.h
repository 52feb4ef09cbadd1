/*
 * Declares the config of an upgrade, the manager that sells upgrades through the store, and the
 * service config that builds the manager from a list of them. An upgrade is derived from an
 * existing item, with which it shares the name and description but not the id. Look-ups work as
 * soon as the manager is constructed, while the store gets the items only through Initialize.
 */
#pragma once

#include "host/async/Combinators.h"
#include "runtime/services/ServiceConfig.h"
#include "runtime/upgrades/IUpgradeManager.h"

#include <map>

namespace Vantrel {

class IDataManager;

// An item with the id "sword" gives the upgrade "sword_upgrade" with the base id "sword". The
// number of costs is also the highest level.
class ScriptableUpgradeItemConfig final : public BasicItem<IStoreItemConfig> {
public:
    /// One cost for each level, in order.
    ScriptableUpgradeItemConfig(const IItem& item, ItemBundles costs)
        : BasicItem(item.Id() + "_upgrade", item.Name(), item.Description()),
          _baseId(item.Id()),
          _costs(std::move(costs)) {}

    const std::string& BaseId() const { return _baseId; }
    ItemBundles Costs() const override { return _costs; }
    ItemBundles Gains() const override { return {}; }

private:
    std::string _baseId;
    ItemBundles _costs;
};

class UpgradeManager final : public ObserverManager<UpgradeManagerObserver, IUpgradeManager> {
public:
    UpgradeManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                   const std::vector<ScriptableUpgradeItemConfig>& items);

    Task<> Initialize() override;
    IUpgradeItem* GetItem(const std::string& id) const override;
    int GetLevel(const std::string& id) const override;
    StoreResult Upgrade(const std::string& id) override;

private:
    Task<> Start();

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    // Keeps alive the items that the plain pointers in _items refer to.
    std::vector<std::shared_ptr<IUpgradeItem>> _storeItems;
    /// Each item twice: under its id and under its base id.
    std::map<std::string, IUpgradeItem*> _items;
    Host::SingleFlight<> _initializer;
};

struct ScriptableUpgradeManagerConfig final : ScriptableServiceConfig<IUpgradeManager> {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    std::vector<ScriptableUpgradeItemConfig> items;
};

} // namespace Vantrel
