/*
 * Links renderers to the shared grid and draws sprites and text. Activation adds a renderer to the
 * grid, deactivation takes it out, and between the two any change of pose or bounds only marks it
 * for filing anew.
 */
#include "host/render/Renderer.h"

#include "host/core/Context.h"
#include "host/render/RendererGrid.h"

namespace Host {

void Renderer::OnActivated() {
    Shared<RendererGrid>().Add(*this);
}

void Renderer::OnDeactivated() {
    Shared<RendererGrid>().Remove(*this);
}

void Renderer::MarkBoundsChanged() {
    // Setters may run before activation; `Add` marks the renderer itself, and a stopped one must
    // not get back into the grid's queues.
    if (_place.isRunning) {
        Shared<RendererGrid>().MarkMoved(*this);
    }
}

Rect SpriteRenderer::Area() const {
    if (!_sprite) {
        return {};
    }
    // Also moves the pivot in proportion: a 256 by 128 sprite with a centred pivot and size 4 by 4
    // spans -2 to 2 both ways.
    const Vector2 scale = Size() / _sprite.Size();
    return Rect::Between(_sprite.Bounds().Min() * scale, _sprite.Bounds().Max() * scale);
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect area = Area();
    return _isRepeating ? Rect::Around(area.Center(), {1e6f, area.height}) : area;
}

void SpriteRenderer::Draw(Painter& painter, const Brush& brush, const Rect& view) {
    const Rect area = Area();
    if (!_isRepeating || area.width <= 0) {
        painter.Draw(brush, _sprite, area);
        return;
    }
    const Rect seen = GetNode().LocalToWorld().Inverse().Bounds(view);
    // With copies 4 wide from x = -2 and a view from -5 to 7, copies -1 to 2 are drawn, covering
    // -6 to 10.
    const int last = FloorToInt((seen.Max().x - area.x) / area.width);
    for (int copy = FloorToInt((seen.x - area.x) / area.width); copy <= last; ++copy) {
        painter.Draw(brush, _sprite, {area.x + static_cast<float>(copy) * area.width, area.y, area.width, area.height});
    }
}

int SpriteRenderer::HiddenRows(Painter& painter, const Brush& brush) const {
    if (!_isRepeating || brush.toScreen.xAxis.y != 0) {
        return 0;
    }
    const Rect band = brush.toScreen.Bounds(painter.SolidPart(brush, _sprite, Area()));
    // The filter blends the band's top row with what is above it.
    return band.y < 0.5f ? std::max(0, FloorToInt(band.Max().y) - 1) : 0;
}

void TextRenderer::SetText(std::string text) {
    _text = std::move(text);
    // The next `Draw` lays the text out again. The bounds come from the style alone, so they need
    // no marking.
    _layout.reset();
}

void TextRenderer::Draw(Painter& painter, const Brush& brush, const Rect&) {
    if (!_layout) {
        _layout = TextLayout::Fit(_text, _style, LocalBounds().Size());
    }
    painter.DrawText(brush, *_layout, _style);
}

} // namespace Host
