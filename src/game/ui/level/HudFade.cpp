/*
 * Fades HUD elements while something that matters lies behind them. Each frame, OnFrame collects
 * the elements' screen bounds, AreasBehind turns them into world rectangles widened by the view's
 * movement, and WhatMatters says which are occupied. StepOpacity then moves each opacity toward
 * its goal, and Show applies it within the limits set by KeepFindable and KeepReadable. The
 * per-element vectors share the order of _elements, and OnCreate must fill them before the first
 * frame reads them.
 */
#include "game/ui/level/HudFade.h"

#include "host/core/Errors.h"
#include "host/ui/Graphic.h"
#include "host/ui/Opacity.h"

namespace App {
namespace {

Host::Opacity& OpacityOn(Node& node) {
    auto* opacity = node.Find<Host::Opacity>();
    return opacity ? *opacity : node.Add<Host::Opacity>();
}

} // namespace

Rect WorldBehind(const Rect& pixels, Vector2 screen, const Rect& view, Vector2 margin) {
    // Cells per pixel: a 16 by 9 view on a 1600 by 900 screen gives 0.01. With the view starting
    // at (5, 0) and a margin of 1, pixels (100, 100) to (200, 200) become (5, 0) to (8, 3).
    const Vector2 scale = view.Size() / screen;
    return Rect::Between(view.Min() + pixels.Min() * scale - margin, view.Min() + pixels.Max() * scale + margin);
}

std::vector<WhatMatters::Behind> AreasBehind(std::span<const std::optional<Rect>> pixels, Vector2 screen,
                                             const Rect& view, const Rect& lastView, const FadeRule& rule,
                                             float delta) {
    // The frames of a fade, and one more on each side: the view moves after the counters have looked behind them.
    const float frames = delta > 0 ? rule.seconds / delta + 2 : 0;
    const Vector2 low = view.Min() - lastView.Min();
    const Vector2 high = view.Max() - lastView.Max();
    const Vector2 carried =
        Vector2{std::max(std::abs(low.x), std::abs(high.x)), std::max(std::abs(low.y), std::abs(high.y))} * frames;
    std::vector<WhatMatters::Behind> areas;
    areas.reserve(pixels.size());
    for (const std::optional<Rect>& drawn : pixels) {
        // An undrawn element still gets an entry, so that the answers can be matched to elements
        // by index.
        areas.push_back(
            drawn ? WhatMatters::Behind{WorldBehind(*drawn, screen, view, carried + Vector2{rule.margin, rule.margin}),
                                        WorldBehind(*drawn, screen, view, carried)}
                  : WhatMatters::Behind{});
    }
    return areas;
}

float StepOpacity(const FadeRule& rule, float opacity, bool isSomethingBehind, float delta) {
    const float goal = isSomethingBehind ? rule.seeThrough : 1;
    const float seconds = goal < opacity ? rule.seconds : rule.backSeconds;
    // No duration means a jump straight to the goal, and keeps the division below from meeting
    // zero.
    if (seconds <= 0) {
        return goal;
    }
    // The speed is constant over the whole range: with seeThrough 0.4, 0.2 seconds and a delta of
    // 0.05, the step is 0.15, so 1 goes to 0.85. The min and max stop it at the goal.
    const float step = (1 - rule.seeThrough) * delta / seconds;
    return opacity < goal ? std::min(goal, opacity + step) : std::max(goal, opacity - step);
}

std::optional<Rect> HudFade::DrawnBounds(const Node& element) {
    if (!element.IsActiveInTree()) {
        return std::nullopt;
    }
    std::optional<Rect> bounds;
    // A node without a graphic adds no area of its own, but its children are still counted.
    if (const auto* rect = element.Find<Host::UiRect>(); rect && element.Find<Host::Graphic>()) {
        bounds = rect->ScreenBounds();
    }
    for (const auto& child : element.Children()) {
        if (const std::optional<Rect> part = DrawnBounds(*child)) {
            bounds = bounds ? Rect::Spanning(*bounds, *part) : *part;
        }
    }
    return bounds;
}

std::size_t HudFade::IndexOf(const Node& element) const {
    const auto found = std::ranges::find(_elements, &element);
    if (found == _elements.end()) {
        throw Host::Error("Only an element that fades can be kept or shown so");
    }
    return static_cast<std::size_t>(found - _elements.begin());
}

void HudFade::KeepFindable(const Node& element, float opacity) {
    // Limits may be set before OnCreate, so the vector is sized here as well; growing it keeps
    // limits already set.
    _least.resize(_elements.size(), 0);
    _least[IndexOf(element)] = opacity;
}

void HudFade::KeepReadable(const Node& figure, float opacity) {
    const Node* on = &figure;
    while (on && std::ranges::find(_elements, on) == _elements.end()) {
        on = on->Parent();
        // This tests the element too when the figure lies below it: Spread leaves every node above
        // a figure at full opacity, so anything drawn there would never fade.
        if (on && on->Find<Host::Graphic>()) {
            throw Host::Error("Between an element and a figure kept readable, nothing may draw");
        }
    }
    if (!on) {
        throw Host::Error("Only a figure on an element that fades can be kept readable");
    }
    _figures.emplace_back(&figure, opacity);
}

// Sets one opacity on a node with no figure beneath it, and goes down through the children only
// where a figure lies below. A figure takes the larger of the two values: kept at 0.8, it stays at
// 0.8 while the rest goes to 0.4.
void HudFade::Spread(Node& node, float opacity) {
    const auto isFigure = [&node](const auto& figure) { return figure.first == &node; };
    if (const auto figure = std::ranges::find_if(_figures, isFigure); figure != _figures.end()) {
        OpacityOn(node).SetValue(std::max(opacity, figure->second));
        return;
    }
    const auto holds = [&node](const auto& figure) {
        for (const Node* on = figure.first->Parent(); on; on = on->Parent()) {
            if (on == &node) {
                return true;
            }
        }
        return false;
    };
    if (!std::ranges::any_of(_figures, holds)) {
        OpacityOn(node).SetValue(opacity);
        return;
    }
    // It draws nothing of its own: each part under it fades apart, so that a figure can fade less than the rest.
    OpacityOn(node).SetValue(1);
    for (const auto& child : node.Children()) {
        Spread(*child, opacity);
    }
}

void HudFade::Show(const Node& element, float opacity) {
    const std::size_t index = IndexOf(element);
    _least.resize(_elements.size(), 0);
    _opacity.resize(_elements.size(), 1);
    // The raised value is what gets stored, so the next step starts from what is really shown.
    _opacity[index] = std::max(_least[index], opacity);
    Spread(*_elements[index], _opacity[index]);
}

void HudFade::OnCreate() {
    // Starts as if clear for long enough; from zero, the hold would make every element fade when
    // the level opens.
    _clearFor.assign(_elements.size(), _rule.holdSeconds);
    for (const Node* element : _elements) {
        Show(*element, 1);
    }
}

void HudFade::OnFrame(float delta) {
    std::vector<std::optional<Rect>> drawn;
    for (const Node* element : _elements) {
        drawn.push_back(_parts.drawn(*element));
    }
    const Rect view = _parts.camera.View();
    // On the first frame there is no earlier view, so the current one stands in and no movement is
    // assumed.
    const std::vector<bool> isSomethingBehind =
        _parts.matters.AreBehind(AreasBehind(drawn, _parts.screen(), view, _lastView.value_or(view), _rule, delta));
    _lastView = view;
    for (std::size_t index = 0; index < _elements.size(); ++index) {
        // An element that is not drawn counts as having nothing behind it.
        const bool isBehind = drawn[index] && isSomethingBehind[index];
        float& clearFor = _clearFor[index];
        clearFor = isBehind ? 0 : clearFor + delta;
        // With a hold of 0.25 and frames of 0.1, the element stays see-through at 0.1 and 0.2
        // seconds clear and starts back at 0.3.
        Show(*_elements[index], StepOpacity(_rule, _opacity[index], isBehind || clearFor < _rule.holdSeconds, delta));
    }
}

} // namespace App
