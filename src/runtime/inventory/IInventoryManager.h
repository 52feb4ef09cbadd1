#pragma once

#include "runtime/store/IStoreManager.h"

namespace Vantrel {

struct InventoryItemObserver : StoreItemObserver {
    std::function<void()> OnOwnedChanged;
    std::function<void()> OnEquippedChanged;
};

/// Something to own and equip, such as an outfit. Its balance is 1 while it is owned, and otherwise 0.
class IInventoryItem : public IStoreItem {
public:
    /// At most one item of a category is equipped.
    virtual const std::string& Category() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsEquipped() const = 0;
    virtual StoreResult Equip() = 0;
};

struct InventoryManagerObserver {
    std::function<void(IInventoryItem& item)> OnItemOwnedChanged;
    std::function<void(IInventoryItem& item)> OnItemEquippedChanged;
};

/// Stores what is equipped; what is owned is a balance in the store.
class IInventoryManager : public ServiceAttribute<"Vantrel.IInventoryManager">,
                          public IObserverManager<InventoryManagerObserver> {
public:
    /// Adds the items to the store.
    virtual Task<> Initialize() = 0;
    /// Both are null when there is none.
    virtual IInventoryItem* GetItem(const std::string& id) const = 0;
    virtual IInventoryItem* GetEquippedItem(const std::string& category) const = 0;
    virtual bool IsOwned(const std::string& id) const = 0;
    virtual StoreResult Equip(const std::string& id) = 0;
    /// Pays again for an item that is owned already, and does not equip.
    virtual StoreResult Purchase(const std::string& id) = 0;
};

} // namespace Vantrel
