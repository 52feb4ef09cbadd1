#pragma once

#include "runtime/input/InputInteraction.h"

namespace Vantrel {

/// The base stays put; jumps to where the finger lands; or does that and then trails the finger.
enum class JoystickType { Fixed, Floating, Dynamic };
enum class JoystickAxis { Both, Horizontal, Vertical };

struct JoystickObserver {
    /// After every pointer event, whether or not the direction differs.
    std::function<void(Vector2 direction)> OnDirectionChanged;
};

/// Its distances are in radii of the base.
class IJoystick : public IObserverManager<JoystickObserver> {
public:
    virtual JoystickType Type() const = 0;
    virtual void SetType(JoystickType type) = 0;
    virtual JoystickAxis Axis() const = 0;
    virtual void SetAxis(JoystickAxis axis) = 0;
    /// How far the knob travels.
    virtual float HandleRange() const = 0;
    virtual void SetHandleRange(float range) = 0;
    virtual float DeadZone() const = 0;
    virtual void SetDeadZone(float deadZone) = 0;
    /// How far the finger gets ahead before a dynamic base follows.
    virtual float MoveThreshold() const = 0;
    virtual void SetMoveThreshold(float threshold) = 0;
    /// A snapped axis reads -1, 0 or 1.
    virtual bool SnapX() const = 0;
    virtual void SetSnapX(bool isSnapped) = 0;
    virtual bool SnapY() const = 0;
    virtual void SetSnapY(bool isSnapped) = 0;
    virtual Vector2 Direction() const = 0;
};

/// The direction that a joystick last published.
class JoystickDirectionInteraction final : public BaseDirectionInteraction {
public:
    explicit JoystickDirectionInteraction(IJoystick& joystick)
        : _handle(joystick.AddObserver({[this](Vector2 direction) { _lastDirection = direction; }})) {}

private:
    Vector2 Sample() const override { return _lastDirection; }

    ObserverHandle _handle;
    Vector2 _lastDirection;
};

} // namespace Vantrel
