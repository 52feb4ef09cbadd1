#include "game/ui/level/HudFade.h"

#include "host/device/Screen.h"
#include "host/render/Camera.h"
#include "host/ui/Graphic.h"
#include "host/ui/Opacity.h"

namespace App {

Rect WorldBehind(const Rect& pixels, Vector2 screen, const Rect& view, float margin) {
    const Vector2 scale = view.Size() / screen;
    const Vector2 min = view.Min() + pixels.Min() * scale - Vector2{margin, margin};
    const Vector2 max = view.Min() + pixels.Max() * scale + Vector2{margin, margin};
    return Rect::Between(min, max);
}

float StepOpacity(const FadeRule& rule, float opacity, bool isSomethingBehind, float delta) {
    const float goal = isSomethingBehind ? rule.seeThrough : 1;
    if (rule.seconds <= 0) {
        return goal;
    }
    const float step = (1 - rule.seeThrough) * delta / rule.seconds;
    return opacity < goal ? std::min(goal, opacity + step) : std::max(goal, opacity - step);
}

std::optional<Rect> HudFade::DrawnBounds(const Node& element) {
    if (!element.IsActiveInTree()) {
        return std::nullopt;
    }
    std::optional<Rect> bounds;
    if (const auto* rect = element.Find<Host::UiRect>(); rect && element.Find<Host::Graphic>()) {
        bounds = rect->ScreenBounds();
    }
    for (const auto& child : element.Children()) {
        if (const std::optional<Rect> part = DrawnBounds(*child); part && bounds) {
            bounds =
                Rect::Between({std::min(bounds->x, part->x), std::min(bounds->y, part->y)},
                              {std::max(bounds->Max().x, part->Max().x), std::max(bounds->Max().y, part->Max().y)});
        } else if (part) {
            bounds = part;
        }
    }
    return bounds;
}

void HudFade::OnCreate() {
    for (Node* element : _elements) {
        if (!element->Find<Host::Opacity>()) {
            element->Add<Host::Opacity>();
        }
    }
}

void HudFade::OnFrame(float delta) {
    const Host::Camera* camera = Host::Camera::Main();
    const Vector2 screen = Shared<Host::Screen>().Size();
    std::vector<Rect> areas;
    std::vector<bool> isShown;
    for (const Node* element : _elements) {
        const std::optional<Rect> drawn = DrawnBounds(*element);
        isShown.push_back(camera && drawn);
        areas.push_back(isShown.back() ? WorldBehind(*drawn, screen, camera->View(), _rule.margin) : Rect{});
    }
    const std::vector<bool> isSomethingBehind = _level.HoldSomethingThatMatters(areas);
    for (std::size_t index = 0; index < _elements.size(); ++index) {
        auto& opacity = _elements[index]->Get<Host::Opacity>();
        opacity.SetValue(StepOpacity(_rule, opacity.Value(), isShown[index] && isSomethingBehind[index], delta));
    }
}

} // namespace App
