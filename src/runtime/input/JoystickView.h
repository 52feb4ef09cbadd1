#pragma once

#include "host/ui/Canvas.h"
#include "runtime/input/IJoystick.h"

namespace Vantrel {

/// An on-screen joystick that takes the pointers on its node's rectangle. Outside a canvas it ignores them.
class JoystickView final : public Host::PointerTarget, public ObserverManager<JoystickObserver, IJoystick> {
public:
    struct Settings {
        JoystickAxis axis = JoystickAxis::Both;
        JoystickType type = JoystickType::Fixed;
        float handleRange = 1;
        float deadZone = 0;
        float moveThreshold = 1;
        bool snapX = false;
        bool snapY = false;
    };

    /// What is wrong with a setting; none when it is valid.
    using Problem = std::optional<std::string_view>;

    /// The background is a child of this node, and the handle of the background.
    JoystickView(Host::UiRect& background, Host::UiRect& handle, const Settings& settings)
        : _background(background), _handle(handle), _settings(settings) {}

    JoystickType Type() const override { return _settings.type; }
    void SetType(JoystickType type) override;
    JoystickAxis Axis() const override { return _settings.axis; }
    void SetAxis(JoystickAxis axis) override { _settings.axis = axis; }
    float HandleRange() const override { return _settings.handleRange; }
    void SetHandleRange(float range) override { _settings.handleRange = std::abs(range); }
    float DeadZone() const override { return _settings.deadZone; }
    void SetDeadZone(float deadZone) override { _settings.deadZone = std::abs(deadZone); }
    float MoveThreshold() const override { return _settings.moveThreshold; }
    void SetMoveThreshold(float threshold) override { _settings.moveThreshold = threshold; }
    bool SnapX() const override { return _settings.snapX; }
    void SetSnapX(bool isSnapped) override { _settings.snapX = isSnapped; }
    bool SnapY() const override { return _settings.snapY; }
    void SetSnapY(bool isSnapped) override { _settings.snapY = isSnapped; }

    float Horizontal() const { return SnapX() ? Snap(_input.x, JoystickAxis::Horizontal) : _input.x; }
    float Vertical() const { return SnapY() ? Snap(_input.y, JoystickAxis::Vertical) : _input.y; }
    Vector2 Direction() const override { return {Horizontal(), Vertical()}; }

    /// For tools that check a layout. A missing rectangle is valid.
    Problem ValidateBackground(const Host::UiRect* background) const;
    Problem ValidateHandle(const Host::UiRect* handle) const;
    static Problem ValidateHandleRange(float range);
    static Problem ValidateDeadZone(float deadZone);

private:
    void OnCreate() override;
    bool WantsDrags() const override { return true; }
    void OnPointerDown(const Host::Pointer& pointer) override;
    void OnDrag(const Host::Pointer& pointer) override;
    void OnPointerUp(const Host::Pointer& pointer) override;
    float Snap(float value, JoystickAxis snapAxis) const;

    Host::UiRect& _background;
    Host::UiRect& _handle;
    Settings _settings;
    Handle<Host::Canvas> _canvas;
    /// The background's resting place; known once the view has been created.
    std::optional<Vector2> _originalPosition;
    Vector2 _input;
};

} // namespace Vantrel
