/*
 * Collects key and pointer events for one frame. `AddPointerEvent` publishes an event, drops it or
 * puts it off, and `EndFrame` clears the frame's events before it feeds the postponed ones back
 * in.
 */
#include "host/input/Input.h"

#include "host/core/Context.h"
#include "host/device/Device.h"

#include <utility>

namespace Host {

using Phase = PointerEvent::Phase;

void Input::SetKey(Key key, bool isDown) {
    const auto index = static_cast<std::size_t>(key);
    _held[index] = isDown;
    // Sticks until `EndFrame`, so a release in the same frame does not hide the press.
    _pressed[index] = _pressed[index] || isDown;
}

void Input::AddPointerEvent(const PointerEvent& event) {
    const auto isSamePointer = [&event](const PointerEvent& other) { return other.id == event.id; };
    const auto isItsLanding = [&](const PointerEvent& e) { return isSamePointer(e) && e.phase == Phase::Down; };
    // Once one event of a pointer waits, its later ones wait too, which keeps their order. Down,
    // Up, Down, Up within one frame come out as Down, then Up and Down, then Up.
    if (std::ranges::any_of(_laterEvents, isSamePointer) ||
        (event.phase == Phase::Up && std::ranges::any_of(_pointerEvents, isItsLanding))) {
        _laterEvents.push_back(event);
        return;
    }
    const bool isKnown = std::ranges::find(_pointersDown, event.id) != _pointersDown.end();
    if (event.phase == Phase::Down) {
        if (isKnown || (!_pointersDown.empty() && !Shared<Device>().isMultiTouchEnabled)) {
            return;
        }
        _pointersDown.push_back(event.id);
    } else if (!isKnown) {
        return;
    } else if (event.phase != Phase::Move) {
        std::erase(_pointersDown, event.id);
    }
    _pointerEvents.push_back(event);
}

void Input::ReleaseAll() {
    _held.reset();
    _laterEvents.clear();
    // A pointer whose Up was still waiting is listed here too, so it ends with a Cancel instead.
    for (const int id : std::exchange(_pointersDown, {})) {
        _pointerEvents.push_back({.phase = Phase::Cancel, .id = id});
    }
}

void Input::EndFrame() {
    _pressed.reset();
    _pointerEvents.clear();
    _wheel = {};
    _typedText.clear();
    // The list is taken out first because `AddPointerEvent` looks through it and may append to it
    // again.
    for (const PointerEvent& event : std::exchange(_laterEvents, {})) {
        AddPointerEvent(event);
    }
}

} // namespace Host
