#pragma once

#include "host/input/Input.h"
#include "host/ui/PointerTarget.h"

#include <map>

namespace Host {

/// Hands the frame's pointer events to the targets of the canvases.
class PointerRouter {
public:
    /// The topmost target of all canvases at a screen point; null if there is none.
    static PointerTarget* TargetAt(Vector2 point);

    void Route(const Input& input);

private:
    struct Touch {
        Vector2 start;
        Vector2 position;
        Handle<PointerTarget> over;
        Handle<PointerTarget> pressed;
        Handle<PointerTarget> dragged;
    };

    void Route(const PointerEvent& event);
    static void Hover(Touch& touch, PointerTarget* target);
    static void Drag(Touch& touch, const Pointer& pointer);

    std::map<int, Touch> _touches;
};

} // namespace Host
