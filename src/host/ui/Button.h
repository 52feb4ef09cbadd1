#pragma once

#include "host/ui/PointerTarget.h"

namespace Host {

/// How a button answers a press. It is an asset, so that buttons can share one by resource path.
struct ButtonAnimation {
    float pressedScale = 0.93f;
    /// Seconds of real time to get most of the way there.
    float lag = 0.04f;
};

/// It is drawn with its press animation, and dimmed while it cannot be used. Its node's own scale stays
/// free for tweens.
class Button final : public PointerTarget {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    void SetAnimation(const ButtonAnimation& animation) { _animation = animation; }
    float DrawnScale() const { return _scale; }

    Signal<> Clicked;

private:
    void OnFrame(float delta) override;
    void OnPointerDown(const Pointer&) override { _isPressed = true; }
    void OnPointerUp(const Pointer&) override { _isPressed = false; }
    void OnClick() override;

    ButtonAnimation _animation;
    float _scale = 1;
    bool _isInteractable = true;
    bool _isPressed = false;
};

} // namespace Host
