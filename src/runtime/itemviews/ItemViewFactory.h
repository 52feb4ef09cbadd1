#pragma once

#include "runtime/core/Destroyer.h"
#include "runtime/itemviews/OfferViews.h"
#include "runtime/services/ServiceLocator.h"

namespace Vantrel {

/// Makes the right view for an item.
class IItemViewFactory {
public:
    /// Both are empty for an item that the factory does not serve.
    struct Product {
        IItemView* view = nullptr;
        std::function<void()> destroyer;
    };

    virtual ~IItemViewFactory() = default;

    virtual Product Create(const std::string& id, Node& parent, const IServiceLocator& serviceLocator) const = 0;
};

/// Serves a list of items from one manager with copies of a template, which puts a `View` on its root.
template <class View, class Manager>
class ScriptableItemViewFactory final : public IItemViewFactory {
public:
    ScriptableItemViewFactory(std::vector<std::string> ids, Host::Template view,
                              std::shared_ptr<const IItemViewConfig> viewConfig)
        : _ids(std::move(ids)), _view(std::move(view)), _viewConfig(std::move(viewConfig)) {}

    Product Create(const std::string& id, Node& parent, const IServiceLocator& serviceLocator) const override {
        if (std::ranges::find(_ids, id) == _ids.end()) {
            return {};
        }
        IItem* model = serviceLocator.Resolve<Manager>()->GetItem(id);
        Node& node = parent.Instantiate(_view, id);
        View& view = node.Get<View>();
        view.SetModel(model);
        view.SetConfig(_viewConfig);
        return {&view, DestroyerOf(node)};
    }

private:
    std::vector<std::string> _ids;
    Host::Template _view;
    std::shared_ptr<const IItemViewConfig> _viewConfig;
};

using ScriptableStoreItemPackFactory = ScriptableItemViewFactory<StoreItemPackView, IStoreManager>;
using ScriptableStoreItemAdFactory = ScriptableItemViewFactory<StoreItemAdView, IStoreManager>;
using ScriptableInventoryItemFactory = ScriptableItemViewFactory<InventoryItemView, IInventoryManager>;
using ScriptableUpgradeItemFactory = ScriptableItemViewFactory<UpgradeItemView, IUpgradeManager>;

/// The first of its members that serves an item makes the view.
struct ScriptableMultiItemViewFactory final : IItemViewFactory {
    Product Create(const std::string& id, Node& parent, const IServiceLocator& serviceLocator) const override {
        for (const auto& factory : itemViewFactories) {
            if (Product product = factory->Create(id, parent, serviceLocator); product.view) {
                return product;
            }
        }
        return {};
    }

    std::vector<std::shared_ptr<const IItemViewFactory>> itemViewFactories;
};

} // namespace Vantrel
