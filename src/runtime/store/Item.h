#pragma once

#include "host/core/Errors.h"

#include <string>
#include <vector>

namespace Vantrel {

class IItem {
public:
    virtual ~IItem() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
};

/// Keeps the three texts of an `IItem`, or of an interface derived from it.
template <class Interface>
class BasicItem : public Interface {
public:
    explicit BasicItem(std::string id, std::string name = {}, std::string description = {})
        : _id(std::move(id)), _name(std::move(name)), _description(std::move(description)) {}

    const std::string& Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }

private:
    std::string _id;
    std::string _name;
    std::string _description;
};

using Item = BasicItem<IItem>;

/// So many of an item.
struct ItemBundle {
    friend bool operator==(const ItemBundle&, const ItemBundle&) = default;

    std::string id;
    int amount = 0;
};

using ItemBundles = std::vector<ItemBundle>;

/// What buying an item directly costs and gives, before those items are expanded in their turn.
class IStoreItemConfig : public IItem {
public:
    virtual ItemBundles Costs() const = 0;
    virtual ItemBundles Gains() const = 0;
};

class StoreItemConfig final : public BasicItem<IStoreItemConfig> {
public:
    using BasicItem::BasicItem;

    ItemBundles Costs() const override { return _costs; }
    ItemBundles Gains() const override { return _gains; }

    /// Both raise for the item's own id.
    StoreItemConfig& AddCost(std::string id, int amount) { return Append(_costs, {std::move(id), amount}); }
    StoreItemConfig& AddGain(std::string id, int amount) { return Append(_gains, {std::move(id), amount}); }

private:
    StoreItemConfig& Append(ItemBundles& bundles, ItemBundle bundle) {
        if (bundle.id == Id()) {
            throw Host::Error("Cannot reference the same store item ID");
        }
        bundles.push_back(std::move(bundle));
        return *this;
    }

    ItemBundles _costs;
    ItemBundles _gains;
};

} // namespace Vantrel
