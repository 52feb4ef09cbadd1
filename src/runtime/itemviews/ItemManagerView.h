#pragma once

#include "runtime/itemviews/ItemViewFactory.h"

namespace Vantrel {

/// Makes a view under its node for each of a list of items, and passes their presses on. An item that the
/// factory does not serve is left out, with a warning.
class ItemManagerView final : public Component {
public:
    ItemManagerView(std::shared_ptr<const IItemViewFactory> factory, std::vector<std::string> items)
        : _factory(std::move(factory)), _items(std::move(items)) {}

    /// For a buy press, just before `StoreItemBuyPressed`.
    Host::Signal<IItem&> ItemPressed;
    Host::Signal<IStoreItem&> StoreItemBuyPressed;
    Host::Signal<IStoreItem&> StoreItemSelected;
    Host::Signal<IInventoryItem&> InventoryItemEquipPressed;
    Host::Signal<IUpgradeItem&> UpgradeItemUpgradePressed;

private:
    void OnCreate() override;

    std::shared_ptr<const IItemViewFactory> _factory;
    std::vector<std::string> _items;
    ObserverHandle _handle;
};

} // namespace Vantrel
