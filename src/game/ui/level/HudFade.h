#pragma once

#include "game/world/view/WhatMatters.h"
#include "host/render/Camera.h"

#include <span>

namespace App {

/// How the counters and controls over a level give way to what lies behind them.
struct FadeRule {
    /// Of an element's own opacity, while something that matters lies behind it.
    float seeThrough = 1;
    /// From solid to see-through: quick, for what comes behind an element with the view on the move...
    float seconds = 0;
    /// ...and back to solid: slower, so that what passes in and out behind it does not make it flicker...
    float backSeconds = 0;
    /// ...and only once nothing has lain behind it for so long: things that pass behind it one after another, such
    /// as a row of coins, keep it see-through between them.
    float holdSeconds = 0;
    /// In cells around an element: what comes that near it finds it already faded.
    float margin = 0;
};

/// The rectangle of the world behind screen pixels, counted from the lower left, and a margin of cells around it.
Rect WorldBehind(const Rect& pixels, Vector2 screen, const Rect& view, Vector2 margin);
/// The world behind each element's pixels (empty rectangles for one that shows nothing), and as far again as the view,
/// moving on as it last moved, carries the world toward it before a fade is done; for what moves by itself, with the
/// rule's margin too. The view is the one drawn last, `lastView` the one before it, `delta` seconds apart.
std::vector<WhatMatters::Behind> AreasBehind(std::span<const std::optional<Rect>> pixels, Vector2 screen,
                                             const Rect& view, const Rect& lastView, const FadeRule& rule, float delta);
/// One frame of `delta` seconds on from `opacity`, toward see-through while something lies behind.
float StepOpacity(const FadeRule& rule, float opacity, bool isSomethingBehind, float delta);

/// Turns each of the elements, a counter with its icon or a button, see-through while something that matters in
/// the level lies behind it, and solid again once it is gone. They can still be pressed.
class HudFade final : public Component {
public:
    struct Parts {
        /// The level's: the elements lie over its view.
        const Host::Camera& camera;
        /// Pixels, of the screen that they are laid out on.
        std::function<Vector2()> screen;
        const WhatMatters& matters;
        /// Where each element is drawn; `DrawnBounds` for those on the screen.
        std::function<std::optional<Rect>(const Node& element)> drawn = DrawnBounds;
    };

    HudFade(const FadeRule& rule, std::vector<Node*> elements, Parts parts)
        : _rule(rule), _elements(std::move(elements)), _parts(std::move(parts)) {}

    const FadeRule& Rule() const { return _rule; }
    std::span<Node* const> Elements() const { return _elements; }

    /// Keeps one of the elements, a button that the player must find to press, at least so opaque.
    void KeepFindable(const Node& element, float opacity);
    /// Keeps a figure that the player reads, on one of the elements or one itself, at least so opaque while the rest
    /// of its element fades further. What lies between the element and the figure must draw nothing of its own.
    void KeepReadable(const Node& figure, float opacity);
    /// Draws one of the elements at an opacity of its own, but no less than it is kept findable, and its figures no
    /// less than they are kept readable.
    void Show(const Node& element, float opacity);

    /// Of the pictures on an element and under it, in screen pixels counted from the lower left; none while it
    /// shows nothing.
    static std::optional<Rect> DrawnBounds(const Node& element);

private:
    void OnCreate() override;
    void OnFrame(float delta) override;
    std::size_t IndexOf(const Node& element) const;
    void Spread(Node& node, float opacity);

    FadeRule _rule;
    std::vector<Node*> _elements;
    Parts _parts;
    std::optional<Rect> _lastView;
    /// By element: seconds since something lay behind it, its opacity, and the least that it fades to.
    std::vector<float> _clearFor;
    std::vector<float> _opacity;
    std::vector<float> _least;
    /// The figures kept readable, with the least opacity of each.
    std::vector<std::pair<const Node*, float>> _figures;
};

} // namespace App
