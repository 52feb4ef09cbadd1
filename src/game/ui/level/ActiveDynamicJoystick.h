#pragma once

#include "game/common/Vocabulary.h"
#include "host/ui/Joystick.h"

namespace App {

/// A joystick that jumps to the finger, follows it past its edge and goes home when it is let go.
class ActiveDynamicJoystick final : public Host::Joystick {
public:
    using Joystick::Joystick;

    /// In radii.
    float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float threshold) { _moveThreshold = std::abs(threshold); }

private:
    void OnCreate() override { _originalPosition = Background().AnchoredPosition(); }

    void OnPointerDown(const Host::Pointer& pointer) override {
        Background().SetAnchoredPosition(ToAnchoredPosition(pointer.position));
        Joystick::OnPointerDown(pointer);
    }

    void OnPointerUp(const Host::Pointer& pointer) override {
        Joystick::OnPointerUp(pointer);
        Background().SetAnchoredPosition(_originalPosition);
    }

    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius) override {
        const float excess = std::max(0.0f, magnitude - _moveThreshold);
        Background().SetAnchoredPosition(Background().AnchoredPosition() + radius * normalised * excess);
        Joystick::HandleInput(magnitude, normalised, radius);
    }

    Vector2 _originalPosition;
    float _moveThreshold = 1;
};

} // namespace App
