#pragma once

#include "host/ui/PointerTarget.h"

namespace Host {

/// A knob that is dragged about on its background.
class Joystick : public PointerTarget {
public:
    /// The background is a child of this node, and the handle of the background.
    Joystick(UiRect& background, UiRect& handle) : _background(background), _handle(handle) {}

    /// No longer than 1.
    Vector2 Direction() const { return _input; }

protected:
    UiRect& Background() const { return _background; }
    /// The anchored position that puts the background on a screen point.
    Vector2 ToAnchoredPosition(Vector2 screenPoint) const;

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnPointerUp(const Pointer& pointer) override;
    /// The pointer stands `magnitude` radii from the middle.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius);

private:
    bool WantsDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    UiRect& _background;
    UiRect& _handle;
    Vector2 _input;
};

} // namespace Host
