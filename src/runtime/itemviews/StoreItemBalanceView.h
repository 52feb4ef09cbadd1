#pragma once

#include "host/tween/Tween.h"
#include "runtime/itemviews/ItemView.h"

namespace Vantrel {

/// An item's balance, which counts up or down to each change.
class StoreItemBalanceView final : public AbstractItemView<IStoreItem> {
public:
    struct View {
        /// May be null.
        Host::Button* selectButton;
        Host::Image& icon;
        Host::Label& balanceText;
    };

    StoreItemBalanceView(const View& view, float animationDuration, std::vector<ConfigLegacy> configs = {})
        : AbstractItemView(std::move(configs)), _view(view), _animationDuration(animationDuration) {}

    /// While false, it shows only what `SetBalance` gives it.
    bool IsAutoSyncBalance() const { return _isAutoSyncBalance; }
    void SetAutoSyncBalance(bool isAutoSync) { _isAutoSyncBalance = isAutoSync; }
    /// Seconds.
    float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float duration) { _animationDuration = duration; }

    /// What it shows, on its way to `Balance`.
    float DisplayBalance() const { return _displayBalance; }
    int Balance() const { return _balance; }
    void SetBalance(int balance, bool animating);

    /// Text in which "{0}" stands for the value as it is, and "{0:0}", "{0:000}" or "{0:0.0}" for the value
    /// rounded to those digits.
    void SetFormat(std::string format);

private:
    void Initialize() override { ReportPresses(_view.selectButton, &ItemViewObserver::OnSelected); }
    ObserverHandle Observe(IStoreItem& model) override;
    void UpdateDisplay(IStoreItem& model) override;
    void Show(float value);

    View _view;
    std::string _format;
    Host::Tween _tween;
    float _animationDuration;
    float _displayBalance = 0;
    int _balance = 0;
    bool _isAutoSyncBalance = true;
};

} // namespace Vantrel
