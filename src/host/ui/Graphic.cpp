/*
 * Draws the graphics that a canvas meets on its nodes, each into the rectangle and with the brush
 * it is handed. Images work out their area on each draw, while labels keep a text layout between
 * draws. The Add functions make a child rectangle and put the graphic on it.
 */
#include "host/ui/Graphic.h"

namespace Host {

void Image::Draw(Painter& painter, const Brush& brush, const Rect& rect) {
    if (!_sprite) {
        painter.Fill(brush, rect);
        return;
    }
    const Vector2 ratios = rect.Size() / _sprite.Size();
    const float scale = std::min(ratios.x, ratios.y);
    const bool takesShape = _fit == Fit::Stretch || _sprite.IsNineSlice();
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4, so it is drawn 200 by 100
    // about the centre.
    const Rect area = takesShape ? rect : Rect::Around(rect.Center(), _sprite.Size() * scale);
    if (_fit == Fit::FillFromLeft || _fit == Fit::FillClockwise) {
        painter.DrawFilled(brush, _sprite, area, _fillAmount, _fit == Fit::FillClockwise);
    } else {
        painter.Draw(brush, _sprite, area);
    }
}

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        // Only a real change drops the layout, so setting the same text every frame costs no new
        // fitting.
        _layout.reset();
    }
}

void Label::Draw(Painter& painter, const Brush& brush, const Rect& rect) {
    // The box is compared as well, because the rectangle can change size without the label being
    // told.
    if (!_layout || _layoutBox != rect.Size()) {
        _layoutBox = rect.Size();
        _layout = TextLayout::Fit(_text, _style, _layoutBox);
    }
    painter.DrawText(brush.Within({.origin = rect.Center()}), *_layout, _style);
}

void SkeletonImage::Draw(Painter& painter, const Brush& brush, const Rect& rect) {
    _skeleton.Draw(painter, brush.Within({.origin = {rect.Center().x, rect.y}}).Scaled(_unitsPerCell));
}

Image& AddImage(Node& parent, std::string_view picture, const Place& place, Image::Fit fit) {
    return AddRect(parent, std::string(picture), place).Add<Image>(Sprite(picture), fit);
}

Image& AddFill(Node& parent, Color color, const Place& place) {
    // With no sprite, the image fills its whole rectangle with the colour.
    auto& image = AddRect(parent, "Fill", place).Add<Image>();
    image.SetColor(color);
    return image;
}

Label& AddLabel(Node& parent, std::string text, const TextStyle& style, const Place& place) {
    return AddRect(parent, "Label", place).Add<Label>(std::move(text), style);
}

} // namespace Host
