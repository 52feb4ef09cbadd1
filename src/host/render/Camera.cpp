/*
 * Turns the world around a camera's node into a frame or a bitmap. Draw fits a view to the
 * target's shape, gathers the renderers near it from the shared grid, keeps the visible ones,
 * sorts them and passes them the painter. The lists _near and _visible are refilled by each call,
 * so a renderer must not start another Draw of the same camera from within its own.
 */
#include "host/render/Camera.h"

#include "host/device/Screen.h"
#include "host/render/Display.h"
#include "host/render/RendererGrid.h"

#include <utility>

namespace Host {

Camera* Camera::Main() {
    Camera* first = nullptr;
    Shared<Roster<Camera>>().ForEach([&first](Camera& camera) { first = first ? first : &camera; });
    return first;
}

float Camera::Aspect() const {
    return Shared<Screen>().Aspect();
}

Rect Camera::ViewAt(float aspect) const {
    return Rect::Around(GetNode().Position().Xy(), Vector2{aspect, 1} * (2 * _halfHeight));
}

void Camera::Draw(Painter& painter) {
    const Vector2 target = painter.TargetSize();
    const Rect view = ViewAt(target.x / target.y);
    // Pixels to a world unit: with a half height of 5, a target 1080 pixels high shows 10 units at
    // 108 pixels each.
    const float density = target.y / view.height;
    const Brush world{Affine::From(-view.Min() * density, 0, {density, density}), density};
    const auto brushOf = [&world](const Renderer& renderer) {
        return world.Within(renderer.GetNode().LocalToWorld()).Tinted(renderer.GetColor());
    };

    RendererGrid& grid = Shared<RendererGrid>();
    grid.TakeUnprepared(_layerMask, [&](Renderer& renderer) { renderer.Prepare(painter, brushOf(renderer)); });
    grid.FindNear(view, _near);
    _visible.clear();
    for (Renderer* renderer : _near) {
        const Node& node = renderer->GetNode();
        if ((_layerMask >> node.Layer() & 1) != 0 &&
            node.LocalToWorld().Bounds(renderer->LocalBounds()).Overlaps(view)) {
            _visible.push_back({node.Position().z, renderer->_place.order, renderer});
        }
    }
    std::ranges::sort(_visible, {}, [](const Item& item) { return std::pair{-item.depth, item.order}; });

    // Without a graphics card a frame costs what it fills, and a backdrop's layers mostly hide each other.
    int hiddenRows = 0;
    // Walked from the nearest, so that an item first gets the rows covered in front of it and only
    // then adds its own.
    for (auto item = _visible.rbegin(); item != _visible.rend(); ++item) {
        item->hiddenRows = hiddenRows;
        hiddenRows = std::max(hiddenRows, item->renderer->HiddenRows(painter, brushOf(*item->renderer)));
    }
    hiddenRows = 0;
    for (const Item& item : _visible) {
        // SetClip ends the painter's batch, so the clip moves only where the count changes.
        if (std::exchange(hiddenRows, item.hiddenRows) != item.hiddenRows) {
            painter.SetClip(Rect::Between({0, std::min(static_cast<float>(hiddenRows), target.y)}, target));
        }
        item.renderer->Draw(painter, brushOf(*item.renderer), view);
    }
    painter.SetClip(std::nullopt);
}

Bitmap Camera::Render(int width, int height, Color background) {
    return Display::Render(width, height, background, [this](Painter& painter) { Draw(painter); });
}

} // namespace Host
