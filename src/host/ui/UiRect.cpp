/*
 * Places a node from its anchors, pivot and offset within the parent's rectangle. Every setter
 * ends in Arrange, which moves the node and then the rectangles under it, as their places depend
 * on this one. VerticalLayout uses the same setters to stack children each frame.
 */
#include "host/ui/UiRect.h"

namespace Host {

Vector2 UiRect::Size() const {
    const Vector2 span = _place.anchorMax - _place.anchorMin;
    return span == Vector2{} ? _place.size : _place.size + span * ParentRect().Size();
}

void UiRect::SetSize(Vector2 size) {
    // The stored size excludes the span of the anchors, so only the difference is added. Stretched
    // over a parent 800 wide, a stored -40 means 760; asking for 700 makes it -100.
    _place.size += size - Size();
    Arrange();
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    _place.anchorMin = min;
    _place.anchorMax = max;
    Arrange();
}

void UiRect::SetPivot(Vector2 pivot) {
    _place.pivot = pivot;
    Arrange();
}

Vector2 UiRect::AnchoredPosition() const {
    // Once arranged, the offset is read from the node, so moves made directly on the node are
    // kept.
    return _anchorPoint ? GetNode().LocalPosition().Xy() - *_anchorPoint : _place.position;
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    _place.position = position;
    // Without the reset, Arrange would read the offset back from the node and lose the new
    // position.
    _anchorPoint.reset();
    Arrange();
}

void UiRect::Arrange() {
    // Has to be read before the anchor point is replaced, since it is measured from the old one.
    const Vector2 position = AnchoredPosition();
    const Rect parent = ParentRect();
    _anchorPoint =
        parent.Min() + parent.Size() * (_place.anchorMin + (_place.anchorMax - _place.anchorMin) * _place.pivot);
    GetNode().SetLocalPosition(WithDepth(*_anchorPoint + position));
    for (const auto& child : GetNode().Children()) {
        if (auto* rect = child->Find<UiRect>()) {
            rect->Arrange();
        }
    }
}

Rect UiRect::ParentRect() const {
    const auto* parent = GetNode().Parent()->Find<UiRect>();
    return parent ? parent->Local() : Rect{};
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<UiRect>(place).Arrange();
    return node;
}

void VerticalLayout::OnFrame(float) {
    float depth = 0;
    for (const auto& child : GetNode().Children()) {
        if (auto* rect = child->Find<UiRect>(); rect && child->IsActive()) {
            // With both anchors on the top edge, a child's height no longer depends on the
            // parent's, which is set from it below.
            rect->SetAnchors({rect->AnchorMin().x, 1}, {rect->AnchorMax().x, 1});
            // Lowers the pivot by the part of the child above it. With spacing 10 and centred
            // children 40 high, the first lies at -20 and the second at -70.
            rect->SetAnchoredPosition({0, -depth - rect->Local().Max().y});
            depth += rect->Size().y + _spacing;
        }
    }
    auto& own = GetNode().Get<UiRect>();
    // Takes off the spacing after the last child; with no children the height is held at 0.
    own.SetSize({own.Size().x, std::max(0.0f, depth - _spacing)});
}

} // namespace Host
