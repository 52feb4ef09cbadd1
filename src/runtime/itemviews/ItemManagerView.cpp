#include "runtime/itemviews/ItemManagerView.h"

#include "host/core/Log.h"

namespace Vantrel {

void ItemManagerView::OnCreate() {
    if (!_factory) {
        return;
    }
    const ItemViewObserver observer{
        .OnBuyPressed =
            [this](IStoreItem& item) {
                ItemPressed.Emit(item);
                StoreItemBuyPressed.Emit(item);
            },
        .OnSelected = [this](IStoreItem& item) { StoreItemSelected.Emit(item); },
        .OnEquipPressed = [this](IInventoryItem& item) { InventoryItemEquipPressed.Emit(item); },
        .OnUpgradePressed = [this](IUpgradeItem& item) { UpgradeItemUpgradePressed.Emit(item); },
    };
    for (const std::string& id : _items) {
        if (IItemView* view = _factory->Create(id, GetNode(), ServiceLocator::Instance()).view) {
            _handle.AddObserver(*view, observer);
        } else {
            Host::Log::Warning("No view for the item " + id);
        }
    }
}

} // namespace Vantrel
