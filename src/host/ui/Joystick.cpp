/*
 * Turns a drag into a direction of length 1 at most and moves the handle to match. Lifting the
 * pointer sets both back to the middle.
 */
#include "host/ui/Joystick.h"

namespace Host {

Vector2 Joystick::ToAnchoredPosition(Vector2 screenPoint) const {
    const Vector2 local = GetNode().Get<UiRect>().FromScreen(screenPoint);
    // The background's local position less its anchored position is its anchor point; taking that
    // from the local point leaves the offset wanted.
    return _background.AnchoredPosition() + local - _background.GetNode().LocalPosition().Xy();
}

void Joystick::OnPointerUp(const Pointer&) {
    _input = {};
    _handle.SetAnchoredPosition({});
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2) {
    _input = normalised * std::min(magnitude, 1.0f);
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Vector2 radius = _background.Size() / 2;
    const Vector2 offset = _background.FromScreen(pointer.position) / radius;
    // HandleInput comes first because it sets the input that places the handle. With a radius of
    // 100, a pointer 150 away gives magnitude 1.5, which is cut to 1, and the handle stops at 100.
    HandleInput(offset.Length(), offset.Normalized(), radius);
    _handle.SetAnchoredPosition(_input * radius);
}

} // namespace Host
