#pragma once

#include "runtime/observers/ObserverManager.h"
#include "runtime/services/Service.h"
#include "runtime/store/Item.h"

namespace Vantrel {

/// The answer to something that a player may be refused.
struct StoreResult {
    static StoreResult Success() { return {true, {}}; }
    static StoreResult Failure(std::string message) { return {false, std::move(message)}; }

    explicit operator bool() const { return isSuccess; }
    friend bool operator==(const StoreResult&, const StoreResult&) = default;

    bool isSuccess = false;
    /// Why not.
    std::string message;
};

/// Polymorphic, so that the observers of richer items can derive from it.
struct StoreItemObserver {
    using BalanceCallback = std::function<void(int balance, int amount)>;

    StoreItemObserver() = default;
    explicit StoreItemObserver(BalanceCallback onBalanceChanged) : OnBalanceChanged(std::move(onBalanceChanged)) {}
    virtual ~StoreItemObserver() = default;

    BalanceCallback OnBalanceChanged;
};

/// Anything countable: a currency, a pack, an upgrade level, a flag.
class IStoreItem : public IItem, public IObserverManager<StoreItemObserver> {
public:
    virtual ItemBundles Costs() const = 0;
    virtual ItemBundles Gains() const = 0;
    virtual int Balance() const = 0;
    virtual StoreResult Purchase() = 0;
    virtual ItemBundles GetAllCosts() const = 0;
    virtual ItemBundles GetAllGains() const = 0;
};

struct StoreManagerObserver {
    std::function<void(IStoreItem& item, int balance, int amount)> OnItemBalanceChanged;
};

/// Keeps a stored balance for every item. Balances may fall below zero, and stop at the ends of their range.
class IStoreManager : public ServiceAttribute<"Vantrel.IStoreManager">, public IObserverManager<StoreManagerObserver> {
public:
    /// Balances can be used once this has completed.
    virtual Task<> Initialize() = 0;
    /// Raises when the id is taken.
    virtual void AddItem(std::shared_ptr<IStoreItem> item) = 0;
    /// Null when there is none.
    virtual IStoreItem* GetItem(const std::string& id) const = 0;
    /// Of one purchase, expanded through the items they name. The gains begin with the item itself.
    virtual ItemBundles GetAllGains(const std::string& id) const = 0;
    virtual ItemBundles GetAllCosts(const std::string& id) const = 0;
    virtual StoreResult Purchase(const std::string& id, int amount = 1) = 0;
    virtual StoreResult CanPurchase(const std::string& id) const = 0;
    virtual int GetBalance(const std::string& id) const = 0;
    /// Does nothing for an unknown item.
    virtual void AddBalance(const std::string& id, int amount) = 0;
};

/// These raise for an unknown item, and for a cost or gain that it does not have.
IStoreItem& GetItemInternal(const IStoreManager& manager, const std::string& id);
ItemBundles GetCosts(const IStoreManager& manager, const std::string& id);
ItemBundles GetGains(const IStoreManager& manager, const std::string& id);
int GetCost(const IStoreManager& manager, const std::string& id, const std::string& costId);
int GetGain(const IStoreManager& manager, const std::string& id, const std::string& gainId);
int GetCost(const IStoreItem& item, const std::string& costId);
int GetGain(const IStoreItem& item, const std::string& gainId);

/// Reported as one change, even when it changes nothing.
void SetBalance(IStoreManager& manager, const std::string& id, int balance);
/// False, and nothing changes, when the balance is lower than the amount.
bool TryRemoveBalance(IStoreManager& manager, const std::string& id, int amount);

} // namespace Vantrel
