#pragma once

#include "runtime/itemviews/ItemView.h"

namespace Vantrel {

/// What a store item gives for an ad; showing the ad is up to whoever hears the press. It shows nothing
/// without a `Config`, and raises for an item without a gain.
class StoreItemAdView : public AbstractItemView<IStoreItem> {
public:
    struct View {
        /// May be null.
        Host::Button* buyButton;
        Host::Label& gainText;
        Host::Image& gainIcon;
    };

    explicit StoreItemAdView(const View& view) : _view(view) {}

protected:
    void UpdateDisplay(IStoreItem& model) override;

private:
    void Initialize() final { ReportPresses(_view.buyButton, &ItemViewObserver::OnBuyPressed); }

    View _view;
};

/// What a store item gives, and its first cost. Raises for an item without one.
class StoreItemPackView final : public StoreItemAdView {
public:
    StoreItemPackView(const View& view, Host::Label& costText, Host::Image& costIcon)
        : StoreItemAdView(view), _costText(costText), _costIcon(costIcon) {}

private:
    void UpdateDisplay(IStoreItem& model) override;

    Host::Label& _costText;
    Host::Image& _costIcon;
};

/// An item's picture and words. The labels may be null.
struct ItemCaption {
    void Show(const IItem& item, Host::Sprite sprite) const;

    Host::Image& icon;
    Host::Label* nameText = nullptr;
    Host::Label* descriptionText = nullptr;
};

/// Offers to buy an item until it is owned, and then to equip it.
class InventoryItemView final : public AbstractItemView<IInventoryItem> {
public:
    struct View {
        ItemCaption caption;
        Node& equippedLayer;
        Node& unequippedLayer;
        Node& buyLayer;
        Host::Label& costText;
        Host::Button& equipButton;
        Host::Button& buyButton;
    };

    explicit InventoryItemView(const View& view, std::vector<ConfigLegacy> configs = {})
        : AbstractItemView(std::move(configs)), _view(view) {}

private:
    void Initialize() override;
    ObserverHandle Observe(IInventoryItem& model) override;
    void UpdateDisplay(IInventoryItem& model) override;
    void ShowState(const IInventoryItem& model) const;

    View _view;
};

/// Offers an item's next level until there is none.
class UpgradeItemView final : public AbstractItemView<IUpgradeItem> {
public:
    struct View {
        ItemCaption caption;
        Node& maxLayer;
        Node& upgradeLayer;
        Host::Label& costText;
        Host::Button& upgradeButton;
    };

    explicit UpgradeItemView(const View& view, std::vector<ConfigLegacy> configs = {})
        : AbstractItemView(std::move(configs)), _view(view) {}

private:
    void Initialize() override { ReportPresses(&_view.upgradeButton, &ItemViewObserver::OnUpgradePressed); }
    ObserverHandle Observe(IUpgradeItem& model) override;
    void UpdateDisplay(IUpgradeItem& model) override;
    void ShowLevel(const IUpgradeItem& model) const;

    View _view;
};

} // namespace Vantrel
