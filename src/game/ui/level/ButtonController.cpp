/*
 * Keeps a control's icon, count and dimming in step with its gun and counter, and enlarges the
 * left and right controls while they are pressed into or hovered.
 */
#include "game/ui/level/ButtonController.h"

namespace App {

void ButtonController::SetGunType(BoosterType gun) {
    _gunType = gun;
    _view.icon.Show(gun);
}

void ButtonController::SetCounter(int count) {
    _counter = count;
    _view.counterLayer.SetActive(count > 0);
    _view.counter.Show({count});
    if (_canDim) {
        // Sets alpha outright instead of scaling it, so repeated zero counts stay at 0.7 and a
        // later count of 3 restores 1.
        const float alpha = count <= 0 ? 0.7f : 1;
        for (Image* image : {&_view.bgImage, &_view.icon.image}) {
            image->SetColor(image->GetColor().WithAlpha(alpha));
        }
    }
}

void ButtonController::OnCreate() {
    // Draws a count that was set before creation, or else the initial zero.
    SetCounter(_counter);
    if (_type == ButtonControllerType::Left || _type == ButtonControllerType::Right) {
        Node& background = _view.bgImage.GetNode();
        _view.trigger.Entered.Connect(*this, [&background] { background.SetLocalScale({1.08f, 1.08f}); });
        _view.trigger.Exited.Connect(*this, [&background] { background.SetLocalScale({1, 1}); });
    }
}

} // namespace App
