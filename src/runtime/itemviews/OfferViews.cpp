#include "runtime/itemviews/OfferViews.h"

namespace Vantrel {
namespace {

ItemBundle First(const ItemBundles& bundles, const IItem& item, const char* kind) {
    if (bundles.empty()) {
        throw Host::InvalidOperationError("The item " + item.Id() + " has no " + kind + " to show");
    }
    return bundles.front();
}

std::string CostText(const IStoreItem& item, const char* whenFree) {
    const ItemBundles costs = item.Costs();
    return costs.empty() ? whenFree : std::to_string(costs.front().amount);
}

} // namespace

void StoreItemAdView::UpdateDisplay(IStoreItem& model) {
    if (Config()) {
        _view.gainIcon.SetSprite(Icon());
        _view.gainText.SetText(std::to_string(First(model.Gains(), model, "gain").amount));
    }
}

void StoreItemPackView::UpdateDisplay(IStoreItem& model) {
    StoreItemAdView::UpdateDisplay(model);
    if (Config()) {
        const ItemBundle cost = First(model.GetAllCosts(), model, "cost");
        _costIcon.SetSprite(Config()->FindIcon(cost.id));
        _costText.SetText(std::to_string(cost.amount));
    }
}

void ItemCaption::Show(const IItem& item, Host::Sprite sprite) const {
    icon.SetSprite(std::move(sprite));
    if (nameText) {
        nameText->SetText(item.Name());
    }
    if (descriptionText) {
        descriptionText->SetText(item.Description());
    }
}

void InventoryItemView::Initialize() {
    ReportPresses(&_view.equipButton, &ItemViewObserver::OnEquipPressed);
    ReportPresses(&_view.buyButton, &ItemViewObserver::OnBuyPressed);
}

ObserverHandle InventoryItemView::Observe(IInventoryItem& model) {
    InventoryItemObserver observer;
    observer.OnOwnedChanged = observer.OnEquippedChanged = [this, &model] { ShowState(model); };
    return model.AddObserver(observer);
}

void InventoryItemView::UpdateDisplay(IInventoryItem& model) {
    _view.caption.Show(model, Icon());
    ShowState(model);
    _view.costText.SetText(CostText(model, "FREE"));
}

void InventoryItemView::ShowState(const IInventoryItem& model) const {
    const bool isOwned = model.IsOwned();
    _view.buyLayer.SetActive(!isOwned);
    _view.equippedLayer.SetActive(isOwned && model.IsEquipped());
    _view.unequippedLayer.SetActive(isOwned && !model.IsEquipped());
    _view.equipButton.SetInteractable(isOwned);
}

ObserverHandle UpgradeItemView::Observe(IUpgradeItem& model) {
    UpgradeItemObserver observer;
    observer.OnLevelChanged = [this, &model] { ShowLevel(model); };
    return model.AddObserver(observer);
}

void UpgradeItemView::UpdateDisplay(IUpgradeItem& model) {
    _view.caption.Show(model, Icon());
    ShowLevel(model);
}

void UpgradeItemView::ShowLevel(const IUpgradeItem& model) const {
    const bool canRise = model.Level() < model.MaxLevel();
    _view.upgradeLayer.SetActive(canRise);
    _view.maxLayer.SetActive(!canRise);
    _view.costText.SetText(CostText(model, "0"));
}

} // namespace Vantrel
