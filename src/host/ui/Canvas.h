#pragma once

#include "host/render/Painter.h"
#include "host/scene/Roster.h"
#include "host/ui/PointerTarget.h"

namespace Host {

/// The root of an interface, drawn over the world. Its rectangle is the screen, scaled so that the reference
/// size just fits: a wider screen has more width and a squarer one more height.
class Canvas final : public Listed<Canvas> {
public:
    static constexpr Vector2 ReferenceSize{1920, 1080};

    /// Makes a node that no transformed node is above into a canvas. A higher order lies on top.
    static Canvas& AddTo(Node& node, int order = 0);
    /// The running canvases, from the bottom up.
    static std::vector<Canvas*> InOrder();

    explicit Canvas(int order) : _order(order) {}

    /// Pixels to a layout unit.
    float ScaleFactor() const { return GetNode().LocalScale().x; }

    void FitScreen();
    void Draw(Painter& painter) const;
    /// The topmost target at a screen point; null if there is none.
    PointerTarget* TargetAt(Vector2 point) const;

private:
    void OnActivated() override;

    int _order;
};

} // namespace Host
