#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// The coin counter. It counts up to each new balance.
class GoldBar final : public Component {
public:
    explicit GoldBar(Label& amountText) : _amountText(amountText) {}

    int Amount() const { return _amount; }
    const Label& AmountText() const { return _amountText; }
    /// At once, in place of any counting.
    void SetAmount(int amount);

    void OnGoldBarButtonPressed();
    void OnPlusButtonPressed();

    Host::Signal<> GoldBarPressed;
    Host::Signal<> PlusPressed;

private:
    void OnCreate() override;
    void CountTo(int balance);
    void Show(int amount);

    Label& _amountText;
    ScreenKit _kit{*this};
    Vantrel::ObserverHandle _handle;
    Host::Tween _tween;
    int _amount = 0;
};

} // namespace App
