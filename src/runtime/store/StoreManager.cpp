/*
 * Implements the store: a purchase is tested, its costs and gains are expanded through the items
 * they name, and each resulting bundle becomes a balance change. Balance changes pass through
 * `ChangeBalance`, which updates the data, tells the observers and logs an event. They need
 * `Start` to have loaded the stored data first; until then only the default balances can be read.
 */
#include "runtime/store/StoreManager.h"

#include "runtime/analytics/IAnalyticsManager.h"
#include "runtime/core/Saturate.h"
#include "runtime/data/DataManager.h"

namespace Vantrel {
namespace {

/// An expansion that takes more entries than this is taken for a cycle.
constexpr std::size_t MostExpansionSteps = 99;

/// One bundle for each item, in the order they first appear.
ItemBundles Merge(const ItemBundles& bundles) {
    // Gem 2, coin 5, gem 3 becomes gem 5, coin 5.
    ItemBundles totals;
    for (const ItemBundle& bundle : bundles) {
        if (const auto total = std::ranges::find(totals, bundle.id, &ItemBundle::id); total != totals.end()) {
            total->amount = SaturatingAdd(total->amount, bundle.amount);
        } else {
            totals.push_back(bundle);
        }
    }
    return totals;
}

} // namespace

StoreManager::StoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                           std::shared_ptr<IDataManager> dataManager, std::string dataKey,
                           const std::vector<StoreItemConfig>& itemConfigs, const ItemBundles& defaultBalances)
    : _analyticsManager(std::move(analyticsManager)),
      _dataManager(std::move(dataManager)),
      _dataKey(std::move(dataKey)) {
    // Written straight into the data, so the defaults notify no observer and save nothing.
    for (const auto& [id, amount] : defaultBalances) {
        if (_data.balances.Contains(id)) {
            throw Host::ArgumentError("Two default balances for " + id, "defaultBalances");
        }
        _data.balances[id] = amount;
    }
    for (const StoreItemConfig& config : itemConfigs) {
        // Each item gets its own copy of the configuration, so the caller's list may go away.
        AddItem(std::make_shared<StoreItem>(std::make_shared<StoreItemConfig>(config), *this));
    }
}

Task<> StoreManager::Initialize() {
    return _initializer.Run([this] { return Start(); });
}

Task<> StoreManager::Start() {
    co_await _dataManager->Initialize();
    // The current data, which holds the defaults, is passed as the value to use when nothing is
    // stored.
    _data = _dataManager->Get(_dataKey, _data);
    // Set before the wait for analytics, so balances can already change while that service is
    // starting.
    _isLoaded = true;
    co_await _analyticsManager->Initialize(StartUpTimeOut);
}

void StoreManager::AddItem(std::shared_ptr<IStoreItem> item) {
    // `try_emplace` leaves the existing item in place when the id is taken.
    if (!_items.try_emplace(item->Id(), item).second) {
        throw Host::ArgumentError("Item with ID " + item->Id() + " already exists");
    }
}

IStoreItem* StoreManager::GetItem(const std::string& id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second.get();
}

ItemBundles StoreManager::GetAllGains(const std::string& id) const {
    return GetItem(id) ? Expand({id, 1}, &IStoreItem::Gains) : ItemBundles();
}

ItemBundles StoreManager::GetAllCosts(const std::string& id) const {
    return GetItem(id) ? ExpandCosts(id, 1) : ItemBundles();
}

StoreResult StoreManager::Purchase(const std::string& id, int amount) {
    if (StoreResult test = TestPurchase(id, amount); !test) {
        return test;
    }
    // Expanded before the first balance changes, so a loop or an unknown item among the gains
    // raises while the balances are still untouched.
    const ItemBundles gains = Expand({id, amount}, &IStoreItem::Gains);
    // Buying 2 packs that cost 10 coins and give 50 gems each changes coins by -20, packs by 2 and
    // gems by 100, followed by one save for them all.
    for (const ItemBundle& cost : LeafCosts(id, amount)) {
        ChangeBalance(*GetItem(cost.id), SaturatingMultiply(cost.amount, -1), Saving::Later);
    }
    for (const ItemBundle& gain : gains) {
        ChangeBalance(*GetItem(gain.id), gain.amount, Saving::Later);
    }
    Save();
    return StoreResult::Success();
}

void StoreManager::AddBalance(const std::string& id, int amount) {
    if (IStoreItem* item = GetItem(id)) {
        ChangeBalance(*item, amount, Saving::Now);
    }
}

// Walks breadth first from the root and multiplies amounts on the way. For 2 packs of 3 boxes with
// 5 coins each, it returns pack 2, box 6, coin 30. The root stays in the result, which is why the
// gains of a purchase include the item bought.
ItemBundles StoreManager::Expand(const ItemBundle& root, ItemBundles (IStoreItem::*select)() const) const {
    ItemBundles reached{root};
    // The list grows during the walk, so it is read by index; a reference or iterator could dangle
    // after `push_back`.
    for (std::size_t step = 0; step < reached.size(); ++step) {
        // Reached only when there is a hundredth entry. Entries are counted before merging, so
        // repeated items count each time.
        if (step == MostExpansionSteps) {
            throw Host::ArgumentError("Loop store item id=" + root.id);
        }
        for (const ItemBundle& bundle : std::invoke(select, GetItemInternal(*this, reached[step].id))) {
            reached.push_back({bundle.id, SaturatingMultiply(reached[step].amount, bundle.amount)});
        }
    }
    return Merge(reached);
}

// Starts from each direct cost, so the item itself is not in the result. Bundles are merged within
// one direct cost but not across them, and an item can therefore appear twice.
ItemBundles StoreManager::ExpandCosts(const std::string& id, int amount) const {
    ItemBundles costs;
    for (const ItemBundle& cost : GetCosts(*this, id)) {
        std::ranges::move(Expand({cost.id, SaturatingMultiply(cost.amount, amount)}, &IStoreItem::Costs),
                          std::back_inserter(costs));
    }
    return costs;
}

ItemBundles StoreManager::LeafCosts(const std::string& id, int amount) const {
    ItemBundles costs = ExpandCosts(id, amount);
    // If a sword costs 2 bars and a bar costs 3 ore, the expansion is bar 2, ore 6, and only the
    // ore is paid.
    std::erase_if(costs, [this](const ItemBundle& cost) { return !GetCosts(*this, cost.id).empty(); });
    return costs;
}

StoreResult StoreManager::TestPurchase(const std::string& id, int amount) const {
    if (!GetItem(id)) {
        return StoreResult::Failure("Item " + id + " not exist");
    }
    // Merged so that costs sharing an item are tested as a sum: with a balance of 5, two costs of
    // 3 would each pass alone, but 6 is refused.
    for (const ItemBundle& cost : Merge(LeafCosts(id, amount))) {
        if (GetBalance(cost.id) < cost.amount) {
            return StoreResult::Failure("Not enough " + GetItem(cost.id)->Name());
        }
    }
    return StoreResult::Success();
}

void StoreManager::ChangeBalance(IStoreItem& item, int amount, Saving saving) {
    // Otherwise the default balances would be saved over the player's.
    if (!_isLoaded) {
        throw Host::InvalidOperationError("The store has not been initialized");
    }
    const int balance = SaturatingAdd(GetBalance(item.Id()), amount);
    // Stored before the observers run, so they read the new balance. They receive the requested
    // amount, which can exceed the real change when the balance stops at the end of its range.
    _data.balances[item.Id()] = balance;
    item.DispatchEvent(&StoreItemObserver::OnBalanceChanged, balance, amount);
    DispatchEvent(&StoreManagerObserver::OnItemBalanceChanged, item, balance, amount);
    if (saving == Saving::Now) {
        Save();
    }
    LogEvent(*_analyticsManager, "track_store",
             {{"store_result", "add_balance"},
              {"store_item_id", item.Id()},
              {"store_item_amount", amount},
              {"store_item_balance", balance}});
}

void StoreManager::Save() {
    _dataManager->Set(_dataKey, _data);
}

std::vector<std::type_index> ScriptableStoreManagerConfig::DependentServices() const {
    // `CreateInitializer` fetches these by position, so both must change together.
    return {typeid(IAnalyticsManager), typeid(IDataManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableStoreManagerConfig::CreateInitializer(const ServiceDependencies& services) const {
    return Initializing(std::make_shared<StoreManager>(services.At<IAnalyticsManager>(0), services.At<IDataManager>(1),
                                                       dataKey, items, defaultBalances));
}

void ScriptableStoreManagerConfig::SortItems() {
    // The sort puts equal ids side by side, as `unique` requires, and being stable it leaves the
    // first listed in front.
    std::ranges::stable_sort(items, {}, &IItem::Id);
    items.erase(std::ranges::unique(items, {}, &IItem::Id).begin(), items.end());
}

} // namespace Vantrel
