#pragma once

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "runtime/inventory/IInventoryManager.h"
#include "runtime/itemviews/ItemIconConfig.h"
#include "runtime/upgrades/IUpgradeManager.h"

namespace Vantrel {

/// The presses of every kind of view.
struct ItemViewObserver {
    std::function<void(IStoreItem& item)> OnBuyPressed;
    std::function<void(IStoreItem& item)> OnSelected;
    std::function<void(IInventoryItem& item)> OnEquipPressed;
    std::function<void(IUpgradeItem& item)> OnUpgradePressed;
};

/// Shows one item and reports presses. It never buys, equips or upgrades by itself.
class IItemView : public IObserverManager<ItemViewObserver> {
public:
    /// May be null. The item's manager must outlive the view.
    virtual IItem* Model() const = 0;
    /// Raises for an item of another kind than the view shows.
    virtual void SetModel(IItem* model) = 0;
    virtual const std::shared_ptr<const IItemViewConfig>& Config() const = 0;
    virtual void SetConfig(std::shared_ptr<const IItemViewConfig> config) = 0;
};

/// An item's look, for a view that has no `Config`.
struct ConfigLegacy {
    std::string item;
    Host::Sprite sprite;
    /// Read by the balance view alone.
    std::string balanceFormat;
};

template <std::derived_from<IStoreItem> ModelType>
class AbstractItemView : public Component, public ObserverManager<ItemViewObserver, IItemView> {
public:
    ModelType* Model() const final { return _model; }

    void SetModel(IItem* model) final {
        auto* typed = dynamic_cast<ModelType*>(model);
        if (model && !typed) {
            throw Host::InvalidCastError("This view cannot show the item " + model->Id());
        }
        if (std::exchange(_model, typed) != typed && _initialized) {
            UpdateModel();
        }
    }

    const std::shared_ptr<const IItemViewConfig>& Config() const final { return _config; }

    void SetConfig(std::shared_ptr<const IItemViewConfig> config) final {
        if (std::exchange(_config, std::move(config)) != _config && _config && _model) {
            UpdateDisplay(*_model);
        }
    }

    /// As the view is created, and for every new model after that, which may be null.
    Host::Signal<ModelType*> ModelUpdated;

protected:
    explicit AbstractItemView(std::vector<ConfigLegacy> configs = {}) : _configs(std::move(configs)) {}

    /// Wires the buttons.
    virtual void Initialize() = 0;
    /// The view keeps the handle for as long as it has this model.
    virtual ObserverHandle Observe(ModelType& /*model*/) { return {}; }
    virtual void UpdateDisplay(ModelType& model) = 0;

    /// The button may be null.
    template <class Callback>
    void ReportPresses(Host::Button* button, Callback ItemViewObserver::* callback) {
        if (button) {
            button->Clicked.Connect(*this, [this, callback] {
                if (_model) {
                    DispatchEvent(callback, *_model);
                }
            });
        }
    }

    /// Null with a `Config`, and without a matching entry.
    const ConfigLegacy* LegacyConfig() const {
        const auto found =
            _config || !_model ? _configs.end() : std::ranges::find(_configs, _model->Id(), &ConfigLegacy::item);
        return found == _configs.end() ? nullptr : &*found;
    }

    Host::Sprite Icon() const {
        const ConfigLegacy* legacy = LegacyConfig();
        return _config ? _config->FindIcon(_model->Id()) : legacy ? legacy->sprite : Host::Sprite();
    }

private:
    void OnCreate() final {
        Initialize();
        _initialized = true;
        UpdateModel();
    }

    void OnDestroy() final { _handle.Dispose(); }

    void UpdateModel() {
        _handle.Dispose();
        if (_model) {
            _handle = Observe(*_model);
            UpdateDisplay(*_model);
        }
        ModelUpdated.Emit(_model);
    }

    std::vector<ConfigLegacy> _configs;
    std::shared_ptr<const IItemViewConfig> _config;
    ModelType* _model = nullptr;
    ObserverHandle _handle;
    bool _initialized = false;
};

} // namespace Vantrel
