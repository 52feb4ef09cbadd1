/*
 * Draws a tree of interface nodes and finds the target at a screen point. Drawing walks down from
 * the root and hands each child a brush with the pose and tint gathered so far. The search walks
 * the same tree backwards, so that what is drawn last is found first. FitScreen gives the root the
 * scale and rectangle that both rely on.
 */
#include "host/ui/Canvas.h"

#include "host/device/Screen.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/Opacity.h"

namespace Host {
namespace {

constexpr Color Unusable{0.62f, 0.62f, 0.62f};

void DrawBranch(const Node& node, Painter& painter, Brush brush) {
    const auto* rect = node.Find<UiRect>();
    const auto* target = node.Find<PointerTarget>();
    if (const auto* button = dynamic_cast<const Button*>(target)) {
        // The press scale goes into the brush, not the node, so the children shrink too while
        // FindTarget still tests the full-size rectangle.
        brush = brush.Within(Affine::From({}, 0, Vector2{1, 1} * button->DrawnScale()));
        brush = button->IsInteractable() ? brush : brush.Tinted(Unusable);
    }
    if (const auto* opacity = node.Find<Opacity>()) {
        brush = brush.Tinted(Color{}.WithAlpha(opacity->Value()));
    }
    if (auto* graphic = node.Find<Graphic>(); graphic && graphic->IsRunning() && rect) {
        graphic->Draw(painter, brush.Tinted(graphic->GetColor()), rect->Local());
    }

    // The node's own graphic is already drawn, so the clip cuts only its children. The outer clip
    // is kept to be put back for the siblings.
    const std::optional<Rect> outerClip = painter.Clip();
    const bool clips = target && rect && target->ClipsChildren();
    if (clips) {
        painter.SetClip(brush.toScreen.Bounds(rect->Local()));
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveInTree()) {
            const Affine pose = Affine::From(child->LocalPosition().Xy(), child->LocalRotation(), child->LocalScale());
            DrawBranch(*child, painter, brush.Within(pose));
        }
    }
    if (clips) {
        painter.SetClip(outerClip);
    }
}

PointerTarget* FindTarget(const Node& node, Vector2 point) {
    if (!node.IsActiveInTree()) {
        return nullptr;
    }
    auto* target = node.Find<PointerTarget>();
    const auto* rect = target && target->IsRunning() ? node.Find<UiRect>() : nullptr;
    // A node scaled to nothing has no inverse for FromScreen to use, so the determinant is tested
    // first.
    const bool isInside =
        rect && node.LocalToWorld().Determinant() != 0 && rect->Local().Contains(rect->FromScreen(point));
    if (rect && !isInside && target->ClipsChildren()) {
        return nullptr;
    }
    // Later children lie over earlier ones, and all of them over this node, so they are asked in
    // reverse and before it.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        if (PointerTarget* found = FindTarget(**child, point)) {
            return found;
        }
    }
    return isInside ? target : nullptr;
}

} // namespace

Canvas& Canvas::AddTo(Node& node, int order) {
    // FitScreen fetches the rectangle, so it has to be there before the canvas.
    node.Add<UiRect>();
    auto& canvas = node.Add<Canvas>(order);
    canvas.FitScreen();
    return canvas;
}

std::vector<Canvas*> Canvas::InOrder() {
    std::vector<Canvas*> canvases;
    Shared<Roster<Canvas>>().ForEach([&canvases](Canvas& canvas) { canvases.push_back(&canvas); });
    std::ranges::stable_sort(canvases, {}, &Canvas::_order);
    return canvases;
}

void Canvas::FitScreen() {
    const Vector2 screen = Shared<Screen>().Size();
    // On a 1024 by 768 screen the ratios are 0.533 and 0.711; the smaller wins, and the rectangle
    // becomes 1920 by 1440 units.
    const float scale = std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
    // The position doubles as a record of the last fit, so an unchanged screen causes no new
    // layout. A screen without area is skipped, since its scale would be a divisor of zero.
    if (auto& rect = GetNode().Get<UiRect>(); scale > 0 && rect.AnchoredPosition() != screen / 2) {
        GetNode().SetLocalScale({scale, scale});
        rect.SetSize(screen / scale);
        rect.SetAnchoredPosition(screen / 2);
    }
}

void Canvas::Draw(Painter& painter) const {
    DrawBranch(GetNode(), painter, {GetNode().LocalToWorld(), ScaleFactor()});
}

PointerTarget* Canvas::TargetAt(Vector2 point) const {
    return FindTarget(GetNode(), point);
}

void Canvas::OnActivated() {
    Listed::OnActivated();
    FitScreen();
}

} // namespace Host
