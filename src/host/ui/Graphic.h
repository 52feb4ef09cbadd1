#pragma once

#include "host/skeleton/Skeleton.h"
#include "host/ui/UiRect.h"

namespace Host {

/// Something that a canvas draws into its node's rectangle: parents first, then children in order.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    virtual void Draw(Painter& painter, const Brush& brush, const Rect& rect) = 0;

private:
    Color _color;
};

/// A sprite or, without one, a plain colour.
class Image final : public Graphic {
public:
    enum class Fit {
        /// As large as fits, keeping its shape. A nine-slice always takes the rectangle's.
        Contain,
        Stretch,
        /// Contained, and cut to the fill amount from the left or clockwise from the top.
        FillFromLeft,
        FillClockwise,
    };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : _sprite(std::move(sprite)), _fit(fit) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }

    void Draw(Painter& painter, const Brush& brush, const Rect& rect) override;

private:
    Sprite _sprite;
    Fit _fit;
    float _fillAmount = 1;
};

/// Rich text, wrapped and shrunk to fit. Its colour tints the style's.
class Label final : public Graphic {
public:
    Label(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextColor(Color color) { _style.color = color; }

    void Draw(Painter& painter, const Brush& brush, const Rect& rect) override;

private:
    std::string _text;
    TextStyle _style;
    std::optional<TextLayout> _layout;
    Vector2 _layoutBox;
};

/// A skeleton that stands on the middle of the rectangle's lower edge.
class SkeletonImage final : public Graphic {
public:
    SkeletonImage(Skeleton& skeleton, float unitsPerCell) : _skeleton(skeleton), _unitsPerCell(unitsPerCell) {}

    void Draw(Painter& painter, const Brush& brush, const Rect& rect) override;

private:
    Skeleton& _skeleton;
    float _unitsPerCell;
};

/// Each adds a child rectangle with the graphic on it.
Image& AddImage(Node& parent, std::string_view picture, const Place& place, Image::Fit fit = Image::Fit::Contain);
Image& AddFill(Node& parent, Color color, const Place& place = Place::Fill());
Label& AddLabel(Node& parent, std::string text, const TextStyle& style, const Place& place = Place::Fill());

} // namespace Host
