/*
 * Two ways to pick a gun: a single button that offers the back of a queue, and a bar with a button
 * for each gun. The single button only reports a press and emits Pressed; its queue and current
 * gun change when OnBoosterApplied is called. The bar applies the gun itself, going by the bullet
 * counts that UpdateNumBullets last stored.
 */
#include "game/ui/level/GunSelection.h"

#include "host/async/Timers.h"
#include "runtime/core/EnumNames.h"

namespace App {
namespace {

// The caller defaults to the place of the call, so the log names the handler that was pressed and
// not this helper.
void ReportSelection(const ScreenKit& kit, BoosterType gun, Caller caller = Caller::current()) {
    kit.Play(Audio::SelectGun);
    kit.Log({}, caller);
    kit.TrackClick("select_gun_" + Vantrel::EnumName(gun));
}

} // namespace

void GunFace::SetEnabled(bool isEnabled) const {
    enabledLayer.SetActive(isEnabled);
    disabledLayer.SetActive(!isEnabled);
    // An opacity of 0.8 becomes 0.4 while disabled. It is worked out from the field each time, so
    // repeated calls do not fade it further.
    icon.image.SetColor(Color{}.WithAlpha(isEnabled ? opacity : opacity / 2));
}

void SelectGunV2Button::OnPressed() {
    ReportSelection(_kit, NextGun());
    Pressed.Emit();
}

void SelectGunV2Button::OnBoosterApplied(BoosterType gun) {
    std::erase(_availableGuns, gun);
    const BoosterType before = std::exchange(_currentGun, gun);
    // Never the gun in hand: it would be offered, and fallen back on once it is empty.
    if (before != gun &&
        (_boosterManager.GetStackableBooster(before) > 0 || _shopBoosterManager->CountBooster(before) > 0)) {
        // At the front, so the gun just put away is offered last: NextGun takes from the back.
        _availableGuns.push_front(before);
    }
    ValidateNextGun();
}

void SelectGunV2Button::OnStackedBoosterChanged(BoosterType gun, int value) {
    // With no other gun queued, NextGun gives Default, so there is still something to fall back
    // on.
    if (value == 0 && gun == _currentGun) {
        _boosterManager.ApplyBooster(NextGun());
    } else if (value != 0 && gun > _currentGun) {
        // The order of the BoosterType values ranks the guns: a higher one in stock is taken up at
        // once, while a lower one only becomes the next offer.
        _boosterManager.ApplyBooster(gun);
    } else if (value != 0 && gun < _currentGun) {
        // Erasing first moves a gun that is already queued to the back instead of listing it
        // twice.
        std::erase(_availableGuns, gun);
        _availableGuns.push_back(gun);
        ValidateNextGun();
    }
}

void SelectGunV2Button::ValidateNextGun() const {
    _face.icon.Show(NextGun());
    _face.SetEnabled(!_availableGuns.empty());
}

void SelectGunController::HighlightButton(BoosterType gun) const {
    for (const BoosterType each : AllGuns) {
        _buttons.at(GunIndex(each)).highlightLayer.SetActive(each == gun);
    }
}

void SelectGunController::UpdateNumBullets() {
    for (const BoosterType gun : AllGuns) {
        SelectGunButton& button = _buttons.at(GunIndex(gun));
        button.numBullet = _boosterManager.GetBulletsByGun(gun).count;
        button.counter.Show({button.numBullet});
        button.face.SetEnabled(button.numBullet > 0);
    }
}

void SelectGunController::ShowHand(BoosterType gun) {
    // The handle is empty once the hand has been removed, so later calls do nothing. While the
    // hand is showing, a second call neither moves it nor starts another timer.
    if (_handLayer && !_handLayer->IsActive()) {
        _handLayer->SetActive(true);
        _handLayer->SetLocalPosition(_buttons.at(GunIndex(gun)).button.GetNode().LocalPosition());
        CallAfter(*this, 5, [this] { RemoveHand(); });
    }
}

void SelectGunController::RemoveHand() {
    // Empties the handle before destroying, since both a press and the timer may come here; the
    // later one finds nothing to do.
    if (Node* hand = std::exchange(_handLayer, nullptr).Get()) {
        hand->Destroy();
    }
}

void SelectGunController::OnCreate() {
    for (const BoosterType gun : AllGuns) {
        const SelectGunButton& button = _buttons.at(GunIndex(gun));
        button.face.icon.Show(gun);
        button.button.Clicked.Connect(*this, [this, gun] { OnPressed(gun); });
    }
    UpdateNumBullets();
    HighlightButton(AllGuns.front());
}

void SelectGunController::OnPressed(BoosterType gun) {
    ReportSelection(_kit, gun);
    // A press on an empty gun is still reported, but changes neither the gun nor the highlight and
    // leaves the hand in place.
    if (_buttons.at(GunIndex(gun)).numBullet > 0) {
        HighlightButton(gun);
        _boosterManager.ApplyBooster(gun);
        RemoveHand();
    }
}

} // namespace App
