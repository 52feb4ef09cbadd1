#pragma once

#include "host/core/Signal.h"
#include "host/ui/UiRect.h"

namespace Host {

/// In screen pixels.
struct Pointer {
    Vector2 position;
    /// Since its last event.
    Vector2 delta;
};

/// Makes its node's rectangle catch pointers, so that nothing drawn before it gets them. By itself it does
/// nothing with them, which is what a dialog's backdrop wants.
class PointerTarget : public Component {
public:
    /// A pointer counts as over a target only while it is down.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    /// The rest go to the target that the pointer went down on.
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, if it was lifted over the same target.
    virtual void OnClick() {}

    /// A drag that starts on a target that does not want it goes to the nearest target above that does,
    /// and the press is then off.
    virtual bool WantsDrags() const { return false; }
    virtual void OnBeginDrag() {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag() {}
    virtual void OnWheel(float /*notches*/) {}

    /// What lies under its node is neither drawn nor pressed outside its rectangle.
    virtual bool ClipsChildren() const { return false; }
};

/// Passes a control's pointer events on to whoever connects.
class EventTrigger final : public PointerTarget {
public:
    Signal<> Entered;
    Signal<> Exited;
    Signal<> Pressed;
    Signal<> Released;
    Signal<> DragBegan;
    Signal<const Pointer&> Dragged;
    Signal<> DragEnded;

private:
    void OnPointerEnter() override { Entered.Emit(); }
    void OnPointerExit() override { Exited.Emit(); }
    void OnPointerDown(const Pointer&) override { Pressed.Emit(); }
    void OnPointerUp(const Pointer&) override { Released.Emit(); }
    bool WantsDrags() const override { return true; }
    void OnBeginDrag() override { DragBegan.Emit(); }
    void OnDrag(const Pointer& pointer) override { Dragged.Emit(pointer); }
    void OnEndDrag() override { DragEnded.Emit(); }
};

} // namespace Host
