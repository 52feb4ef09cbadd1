/*
 * Turns pointer events into a joystick direction, moving the base and the knob along with the
 * finger. `OnCreate` centres both and records the home position, which `OnPointerUp` and a switch
 * to `Fixed` restore. A press may first move the base and then runs through `OnDrag`, which keeps
 * the input in radii of the base. `Snap` reads that input to reduce an axis to its sign or zero.
 */
#include "runtime/input/JoystickView.h"

#include "host/core/Log.h"

namespace Vantrel {
namespace {

constexpr std::string_view MisplacedHandle = "Handle must be children of background";

// Only a direct child counts; a deeper descendant does not.
bool IsChildOf(const Component& child, const Component& parent) {
    return child.GetNode().Parent() == &parent.GetNode();
}

} // namespace

void JoystickView::SetType(JoystickType type) {
    // Before `OnCreate` there is no home position, so only the type is stored.
    if (std::exchange(_settings.type, type) != type && type == JoystickType::Fixed && _originalPosition) {
        _background.SetAnchoredPosition(*_originalPosition);
    }
}

// The current handle must already sit under the new background, so move the nodes before assigning
// it. Null passes.
JoystickView::Problem JoystickView::ValidateBackground(const Host::UiRect* background) const {
    if (background && !IsChildOf(*background, *this)) {
        return "Background must be children of this";
    }
    return background && !IsChildOf(_handle, *background) ? Problem(MisplacedHandle) : std::nullopt;
}

JoystickView::Problem JoystickView::ValidateHandle(const Host::UiRect* handle) const {
    return handle && !IsChildOf(*handle, _background) ? Problem(MisplacedHandle) : std::nullopt;
}

JoystickView::Problem JoystickView::ValidateHandleRange(float range) {
    return range < 0 ? Problem("Handle range must not be negative") : std::nullopt;
}

JoystickView::Problem JoystickView::ValidateDeadZone(float deadZone) {
    return deadZone < 0 ? Problem("Dead zone must not be negative") : std::nullopt;
}

void JoystickView::OnCreate() {
    _canvas = GetNode().FindAbove<Host::Canvas>();
    if (!_canvas) {
        Host::Log::Error("The Joystick is not placed inside a canvas");
    }
    _background.SetPivot(Host::Anchor::Center);
    _handle.SetAnchors(Host::Anchor::Center, Host::Anchor::Center);
    _handle.SetPivot(Host::Anchor::Center);
    _handle.SetAnchoredPosition({});
    _originalPosition = _background.AnchoredPosition();
}

void JoystickView::OnPointerDown(const Host::Pointer& pointer) {
    if (_canvas && Type() != JoystickType::Fixed) {
        const auto& base = GetNode().Get<Host::UiRect>();
        // The second term moves the origin from this rectangle's pivot to the background's anchor:
        // pivot 0.5, anchor 0 and width 200 add 100.
        _background.SetAnchoredPosition(base.FromScreen(pointer.position) +
                                        (base.Pivot() - _background.AnchorMax()) * base.Size());
    }
    OnDrag(pointer);
}

void JoystickView::OnDrag(const Host::Pointer& pointer) {
    if (!_canvas) {
        return;
    }
    const Vector2 radius = _background.Size() / 2;
    // The scale factor converts the radius to screen pixels. With radius 50 and scale 2, a finger
    // 150 pixels to the right reads 1.5.
    _input = (pointer.position - _background.GetNode().Position().Xy()) / (radius * _canvas->ScaleFactor());
    // The locked axis is cleared before the length is taken, so movement along it neither leaves
    // the dead zone nor drags the base.
    _input = {Axis() == JoystickAxis::Vertical ? 0 : _input.x, Axis() == JoystickAxis::Horizontal ? 0 : _input.y};

    const float magnitude = _input.Length();
    const Vector2 normalised = _input.Normalized();
    if (Type() == JoystickType::Dynamic && magnitude > MoveThreshold()) {
        // The base follows by the excess alone: at 1.5 with a threshold of 1 and radius 50, it
        // moves 25.
        _background.SetAnchoredPosition(_background.AnchoredPosition() +
                                        normalised * (magnitude - MoveThreshold()) * radius);
    }
    // Lengths between the dead zone and 1 pass through without rescaling.
    if (magnitude <= DeadZone()) {
        _input = {};
    } else if (magnitude > 1) {
        _input = normalised;
    }
    _handle.SetAnchoredPosition(_input * radius * HandleRange());
    DispatchEvent(&JoystickObserver::OnDirectionChanged, Direction());
}

void JoystickView::OnPointerUp(const Host::Pointer&) {
    _input = {};
    _handle.SetAnchoredPosition({});
    // Raises if `OnCreate` has not recorded the home position.
    _background.SetAnchoredPosition(_originalPosition.value());
    DispatchEvent(&JoystickObserver::OnDirectionChanged, Direction());
}

float JoystickView::Snap(float value, JoystickAxis snapAxis) const {
    if (value == 0) {
        return 0;
    }
    if (Axis() == JoystickAxis::Both) {
        // Eight equal sectors, measured from straight up.
        const float length = _input.Length();
        // Rounding could push the ratio past 1, where `acos` has no result, hence the clamp.
        const float angle =
            length < 1e-15f ? 0 : std::acos(std::clamp(_input.y / length, -1.0f, 1.0f)) * Host::DegreesPerRadian;
        // An input of (0.3, 0.9) lies about 18 degrees from up, so x snaps to 0 and y to 1. At 45
        // degrees both axes keep their sign.
        if (snapAxis == JoystickAxis::Horizontal ? angle < 22.5f || angle > 157.5f : angle > 67.5f && angle < 112.5f) {
            return 0;
        }
    }
    return std::copysign(1.0f, value);
}

} // namespace Vantrel
