/*
 * Eases the press animation and lets clicks through only while the button is interactable.
 */
#include "host/ui/Button.h"

#include "host/core/Clock.h"
#include "host/core/Context.h"

namespace Host {

void Button::OnFrame(float) {
    const float goal = _isPressed && _isInteractable ? _animation.pressedScale : 1;
    // The exponential is the share of the gap that remains, so the frame rate does not change the
    // pace.
    _scale = Lerp(goal, _scale, std::exp(-Shared<Clock>().RealDelta() / _animation.lag));
}

void Button::OnClick() {
    if (_isInteractable) {
        Clicked.Emit();
    }
}

} // namespace Host
