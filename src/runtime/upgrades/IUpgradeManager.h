#pragma once

#include "runtime/store/IStoreManager.h"

namespace Vantrel {

struct UpgradeItemObserver : StoreItemObserver {
    std::function<void()> OnLevelChanged;
};

/// Something that is raised level by level. Its level is its balance in the store, and its costs are those
/// of the next level: none at the last.
class IUpgradeItem : public IStoreItem {
public:
    /// The id of the item that is upgraded.
    virtual const std::string& BaseId() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual StoreResult Upgrade() = 0;
};

struct UpgradeManagerObserver {
    std::function<void(IUpgradeItem& item)> OnItemLevelChanged;
};

/// Wherever it takes an id, that of the upgrade and that of its base item both serve.
class IUpgradeManager : public ServiceAttribute<"Vantrel.IUpgradeManager">,
                        public IObserverManager<UpgradeManagerObserver> {
public:
    /// Adds the items to the store.
    virtual Task<> Initialize() = 0;
    /// Null when there is none.
    virtual IUpgradeItem* GetItem(const std::string& id) const = 0;
    /// Zero for an unknown id.
    virtual int GetLevel(const std::string& id) const = 0;
    virtual StoreResult Upgrade(const std::string& id) = 0;
};

/// Zero for an unknown id.
inline int GetMaxLevel(const IUpgradeManager& manager, const std::string& id) {
    const IUpgradeItem* item = manager.GetItem(id);
    return item ? item->MaxLevel() : 0;
}

} // namespace Vantrel
