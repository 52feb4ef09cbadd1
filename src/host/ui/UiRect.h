#pragma once

#include "host/scene/Node.h"

#include <optional>

namespace Host {

/// Points of a rectangle, as shares of its size from the lower left.
namespace Anchor {
constexpr Vector2 BottomLeft{0, 0};
constexpr Vector2 Bottom{0.5f, 0};
constexpr Vector2 BottomRight{1, 0};
constexpr Vector2 Left{0, 0.5f};
constexpr Vector2 Center{0.5f, 0.5f};
constexpr Vector2 Right{1, 0.5f};
constexpr Vector2 TopLeft{0, 1};
constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 TopRight{1, 1};
} // namespace Anchor

/// Where a rectangle lies in its parent's, in layout units with y up.
struct Place {
    /// Its middle stands `position` away from a point of the parent.
    static constexpr Place At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size};
    }
    static constexpr Place At(Vector2 position, Vector2 size) { return At(Anchor::Center, position, size); }
    /// It covers the parent, but for a margin.
    static constexpr Place Fill(Vector2 margin = {}, Vector2 shift = {}) {
        return {{0, 0}, {1, 1}, shift, margin * -2};
    }

    Vector2 anchorMin = Anchor::Center;
    Vector2 anchorMax = Anchor::Center;
    /// Of the pivot, from its place between the anchors.
    Vector2 position;
    /// Beyond the distance between the anchors.
    Vector2 size;
    Vector2 pivot = Anchor::Center;
};

/// Makes its node a rectangle of the interface. The node sits on the pivot and can be moved and scaled like
/// any other; it keeps its distance from the anchors when the parent's rectangle changes.
class UiRect final : public Component {
public:
    explicit UiRect(const Place& place = {}) : _place(place) {}

    /// In the node's own space.
    Rect Local() const { return Rect::Between(-_place.pivot * Size(), (Vector2{1, 1} - _place.pivot) * Size()); }
    Vector2 Size() const;
    void SetSize(Vector2 size);

    Vector2 AnchorMin() const { return _place.anchorMin; }
    Vector2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _place.pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// Under a canvas, a node's world space is the screen in pixels.
    Vector2 FromScreen(Vector2 point) const { return GetNode().LocalToWorld().Inverse().Apply(point); }
    Rect ScreenBounds() const { return GetNode().LocalToWorld().Bounds(Local()); }

    /// Brings this rectangle and those under it in line with their parents.
    void Arrange();

private:
    void OnCreate() override { Arrange(); }
    Rect ParentRect() const;

    Place _place;
    /// The pivot's place between the anchors when the node was last moved there.
    std::optional<Vector2> _anchorPoint;
};

/// Adds a child that is a rectangle.
Node& AddRect(Node& parent, std::string name, const Place& place = Place::Fill());

/// Stacks its node's active children downwards from its top, and takes their height.
class VerticalLayout final : public Component {
public:
    explicit VerticalLayout(float spacing) : _spacing(spacing) {}

private:
    void OnFrame(float delta) override;

    float _spacing;
};

} // namespace Host
