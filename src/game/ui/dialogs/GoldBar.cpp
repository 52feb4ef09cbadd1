/*
 * Shows the gold balance and follows the store: each change of gold starts a count from the amount
 * on show to the new balance. Presses only play a sound and emit a signal, so what they lead to is
 * up to the listeners.
 */
#include "game/ui/dialogs/GoldBar.h"

#include "runtime/core/Saturate.h"

namespace App {

void GoldBar::SetAmount(int amount) {
    _tween.Kill();
    Show(amount);
}

void GoldBar::OnGoldBarButtonPressed() {
    _kit.Play(Audio::Button);
    GoldBarPressed.Emit();
}

void GoldBar::OnPlusButtonPressed() {
    _kit.Play(Audio::Button);
    PlusPressed.Emit();
}

void GoldBar::OnCreate() {
    _handle.AddObserver(_kit.Store(), {[this](const Vantrel::IStoreItem& item, int balance, int) {
                            if (item.Id() == GoldId) {
                                CountTo(balance);
                            }
                        }});
    Show(_kit.Gold());
}

void GoldBar::CountTo(int balance) {
    // Stops a count still under way, so that two never write the label in turn. The new one starts
    // from the amount reached.
    _tween.Kill();
    // In doubles, which hold every balance exactly.
    _tween = Host::Tween(*this).Then(Host::CountBetween(0, 1, 1, [this, from = _amount, balance](float share) {
        Show(Vantrel::Saturate(std::llround(Host::Lerp<double>(from, balance, share))));
    }));
}

void GoldBar::Show(int amount) {
    _amount = amount;
    _amountText.SetText(std::to_string(amount));
}

} // namespace App
