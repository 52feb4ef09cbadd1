#pragma once

#include "host/ui/PointerTarget.h"

namespace Host {

/// Moves a child that is larger than its own rectangle by drag and wheel. The child always covers the
/// rectangle, wherever it is put.
class ScrollView final : public PointerTarget {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(UiRect& content, Axis axis) : _content(content), _axis(axis) {}

    UiRect& Content() const { return _content; }

private:
    void OnFrame(float delta) override;
    void OnPointerDown(const Pointer&) override { _speed = 0; }
    bool WantsDrags() const override { return true; }
    void OnBeginDrag() override { _isDragged = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag() override { _isDragged = false; }
    void OnWheel(float notches) override;
    bool ClipsChildren() const override { return true; }
    float Along(Vector2 vector) const { return _axis == Axis::Horizontal ? vector.x : vector.y; }
    void Shift(float distance);

    UiRect& _content;
    Axis _axis;
    /// Layout units a second.
    float _speed = 0;
    float _draggedThisFrame = 0;
    bool _isDragged = false;
};

} // namespace Host
