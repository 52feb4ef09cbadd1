/*
 * Turns pointer events into enter, press, drag and click calls on targets. A touch is kept from
 * its Down to its lift or cancel, and remembers what it is over, what it pressed and what it
 * drags. Each event first updates the hover, then the press or drag. Hovering is worked out again
 * each frame, after the events, and the wheel goes to the nearest target that wants drags.
 */
#include "host/ui/PointerRouter.h"

#include "host/core/Log.h"
#include "host/ui/Canvas.h"

#include <utility>

namespace Host {
namespace {

/// Pixels that a press may wander before a scroll view takes it over.
constexpr float DragThreshold = 12;

PointerTarget* DragTakerAtOrAbove(PointerTarget* target) {
    while (target && !target->WantsDrags()) {
        target = target->GetNode().Parent()->FindAbove<PointerTarget>();
    }
    return target;
}

} // namespace

PointerTarget* PointerRouter::TargetAt(Vector2 point) {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (PointerTarget* target = (*canvas)->TargetAt(point)) {
            return target;
        }
    }
    return nullptr;
}

void PointerRouter::Route(const Input& input) {
    for (const PointerEvent& event : input.PointerEvents()) {
        Guarded([&] { Route(event); });
    }
    // A dialog may have opened or closed over a finger that has not moved.
    for (auto& [id, touch] : _touches) {
        Guarded([&touch] { Hover(touch, TargetAt(touch.position)); });
    }
    if (const Input::Wheel& wheel = input.GetWheel(); wheel.notches != 0) {
        if (PointerTarget* target = DragTakerAtOrAbove(TargetAt(wheel.position))) {
            target->OnWheel(wheel.notches);
        }
    }
}

void PointerRouter::Route(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    // A cancelled touch gets no target, so it ends its drag and press without a click.
    PointerTarget* const target = event.phase == Phase::Cancel ? nullptr : TargetAt(event.position);
    if (event.phase == Phase::Down) {
        // The whole record is replaced, so nothing from an earlier touch with the same id remains.
        // Later Move events rely on this entry being there.
        Touch& touch = _touches[event.id] = {.start = event.position, .position = event.position, .pressed = target};
        Hover(touch, target);
        if (target) {
            target->OnPointerDown({event.position});
        }
    } else if (event.phase == Phase::Move) {
        Touch& touch = _touches.at(event.id);
        Hover(touch, target);
        // The exchange stores the new position and yields the old one, which makes the delta run
        // from the last event.
        Drag(touch, {event.position, event.position - std::exchange(touch.position, event.position)});
    } else if (const auto lifted = _touches.extract(event.id)) {
        // The touch has left the map before any target is called. An id that is not in the map is
        // ignored.
        Touch& touch = lifted.mapped();
        Hover(touch, nullptr);
        if (touch.dragged) {
            touch.dragged->OnEndDrag();
        }
        if (touch.pressed) {
            touch.pressed->OnPointerUp({event.position});
        }
        // A press that a drag took over is null by now, so scrolling a list by one of its buttons
        // does not click the button.
        if (target && touch.pressed.Get() == target) {
            target->OnClick();
        }
    }
}

void PointerRouter::Hover(Touch& touch, PointerTarget* target) {
    // The new target is stored before the calls, and staying on the same target calls nothing.
    PointerTarget* const before = std::exchange(touch.over, target).Get();
    if (before && before != target) {
        before->OnPointerExit();
    }
    if (target && before != target) {
        target->OnPointerEnter();
    }
}

void PointerRouter::Drag(Touch& touch, const Pointer& pointer) {
    if (PointerTarget* taker = touch.dragged ? nullptr : DragTakerAtOrAbove(touch.pressed.Get())) {
        // A pressed target that wants drags itself begins at once, without the threshold, and
        // keeps its press, so it can still be clicked.
        if (taker != touch.pressed.Get()) {
            // The distance is measured straight from the start, not along the path: 8 pixels away
            // leaves the press alone, 15 hands it over.
            if ((pointer.position - touch.start).Length() < DragThreshold) {
                return;
            }
            // The press is cleared as the target is released, so the lift sends it no second
            // OnPointerUp.
            std::exchange(touch.pressed, nullptr)->OnPointerUp(pointer);
        }
        touch.dragged = taker;
        taker->OnBeginDrag();
    }
    // The move that begins a drag is also delivered as its first OnDrag.
    if (touch.dragged) {
        touch.dragged->OnDrag(pointer);
    }
}

} // namespace Host
