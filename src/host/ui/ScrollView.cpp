/*
 * Gathers drag distance between frames, then moves the content once a frame and lets it glide on
 * after release. The wheel only adds speed, which the same glide uses up. Shift holds every move
 * within the limits.
 */
#include "host/ui/ScrollView.h"

#include "host/core/Clock.h"
#include "host/core/Context.h"

#include <utility>

namespace Host {
namespace {

constexpr float GlideSeconds = 0.2f;
constexpr float UnitsPerNotch = 300;

} // namespace

void ScrollView::OnFrame(float) {
    // The lower bound keeps the division by delta below from blowing up on a very short frame.
    const float delta = std::clamp(Shared<Clock>().RealDelta(), 1e-3f, Clock::MaxDelta);
    const float dragged = std::exchange(_draggedThisFrame, 0);
    _speed = _isDragged ? Lerp(_speed, dragged / delta, 0.4f) : _speed * std::exp(-delta / GlideSeconds);
    // A held drag follows the pointer exactly. After release, distance still waiting from this
    // frame is added to the glide.
    Shift(_isDragged ? dragged : dragged + _speed * delta);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    _draggedThisFrame += Along(GetNode().LocalToWorld().Inverse().ApplyToDirection(pointer.delta));
}

void ScrollView::OnWheel(float notches) {
    // One notch adds 300 / 0.2 = 1500 units a second, which dies away over about 300 units.
    _speed += Along({notches, -notches}) * UnitsPerNotch / GlideSeconds;
}

void ScrollView::Shift(float distance) {
    const Rect view = GetNode().Get<UiRect>().Local();
    const Rect content = _content.Local();
    Vector3 position = _content.GetNode().LocalPosition();
    // A view from -100 to 100 over content from -300 to 300 allows -200 to 200. Content from -50
    // to 50 gives 50 and -50, the wrong way round, and the order of min and max below then picks
    // the side.
    const float least = Along(view.Max() - content.Max());
    const float most = Along(view.Min() - content.Min());
    // Content that is too small to scroll keeps to the left, or to the top.
    if (_axis == Axis::Horizontal) {
        position.x = std::min(most, std::max(least, position.x + distance));
    } else {
        position.y = std::max(least, std::min(most, position.y + distance));
    }
    _content.GetNode().SetLocalPosition(position);
}

} // namespace Host
