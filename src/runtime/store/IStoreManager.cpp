/*
 * Helpers built on the public interface of a store, so they work with any implementation. Lookups
 * go through `GetItemInternal`, which turns a null item into an error, and balance changes go
 * through `AddBalance`.
 */
#include "runtime/store/IStoreManager.h"

#include "runtime/core/Saturate.h"

namespace Vantrel {
namespace {

int AmountOf(const ItemBundles& bundles, const std::string& id) {
    const auto found = std::ranges::find(bundles, id, &ItemBundle::id);
    if (found == bundles.end()) {
        throw Host::InvalidOperationError("No entry for the item " + id);
    }
    return found->amount;
}

} // namespace

IStoreItem& GetItemInternal(const IStoreManager& manager, const std::string& id) {
    IStoreItem* item = manager.GetItem(id);
    if (!item) {
        throw Host::KeyNotFoundError("Invalid item: " + id);
    }
    return *item;
}

ItemBundles GetCosts(const IStoreManager& manager, const std::string& id) {
    return GetItemInternal(manager, id).Costs();
}

ItemBundles GetGains(const IStoreManager& manager, const std::string& id) {
    return GetItemInternal(manager, id).Gains();
}

// Reads the expanded costs, so `costId` may be a cost of a cost, which `GetCosts` does not list.
int GetCost(const IStoreManager& manager, const std::string& id, const std::string& costId) {
    return GetCost(GetItemInternal(manager, id), costId);
}

int GetGain(const IStoreManager& manager, const std::string& id, const std::string& gainId) {
    return GetGain(GetItemInternal(manager, id), gainId);
}

int GetCost(const IStoreItem& item, const std::string& costId) {
    return AmountOf(item.GetAllCosts(), costId);
}

int GetGain(const IStoreItem& item, const std::string& gainId) {
    return AmountOf(item.GetAllGains(), gainId);
}

void SetBalance(IStoreManager& manager, const std::string& id, int balance) {
    // Adds the difference: going from 30 to 100 adds 70. It is computed in 64 bits because the
    // distance between two ints may not fit in an int.
    manager.AddBalance(id, Saturate(std::int64_t{balance} - manager.GetBalance(id)));
}

bool TryRemoveBalance(IStoreManager& manager, const std::string& id, int amount) {
    if (manager.GetBalance(id) < amount) {
        return false;
    }
    // Plain negation would overflow for the lowest int.
    manager.AddBalance(id, SaturatingMultiply(amount, -1));
    return true;
}

} // namespace Vantrel
