#pragma once

#include "host/render/Painter.h"
#include "host/scene/Node.h"

#include <cstddef>
#include <cstdint>

namespace Host {

/// Something that a camera shows in the world. Brushes and rectangles are in its node's space.
class Renderer : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

protected:
    Renderer() { WatchPose(); }

    void OnActivated() override;
    void OnDeactivated() override;
    /// Whenever what `LocalBounds` returns has changed, or may change before the next drawing.
    void MarkBoundsChanged();

    /// Holds all that it draws.
    virtual Rect LocalBounds() const = 0;
    /// `view` is what the camera sees of the world.
    virtual void Draw(Painter& painter, const Brush& brush, const Rect& view) = 0;
    /// Once, when a camera first meets it, seen or not: the place to rasterise ahead of play.
    virtual void Prepare(Painter& /*painter*/, const Brush& /*brush*/) {}
    /// How many of the target's lowest rows it covers completely, so that nothing need be drawn behind them.
    virtual int HiddenRows(Painter& /*painter*/, const Brush& /*brush*/) const { return 0; }

private:
    friend class Camera;
    friend class RendererGrid;

    /// Where `RendererGrid` keeps it.
    struct GridPlace {
        /// When it started running.
        std::uint64_t order = 0;
        /// The columns it is filed under, if it is.
        int firstColumn = 0;
        int lastColumn = 0;
        std::size_t movedSlot = 0;
        std::size_t unpreparedSlot = 0;
        std::uint64_t lastSearch = 0;
        bool isRunning = false;
        bool isFiled = false;
        bool isWide = false;
        bool isMoved = false;
    };

    void OnPoseChanged() final { MarkBoundsChanged(); }

    Color _color;
    bool _isPrepared = false;
    GridPlace _place;
};

class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) {
        _sprite = std::move(sprite);
        MarkBoundsChanged();
    }

    /// In world units; the sprite's own size until it is set.
    Vector2 Size() const { return _size.value_or(_sprite.Size() / Sprite::UnitsPerCell); }
    void SetSize(Vector2 size) {
        _size = size;
        MarkBoundsChanged();
    }

    /// Repeats the sprite to the left and right for as far as the camera sees.
    void SetRepeating(bool isRepeating) {
        _isRepeating = isRepeating;
        MarkBoundsChanged();
    }

private:
    Rect Area() const;
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Brush& brush, const Rect& view) override;
    void Prepare(Painter& painter, const Brush& brush) override { painter.Prepare(brush, _sprite, Area()); }
    int HiddenRows(Painter& painter, const Brush& brush) const override;

    Sprite _sprite;
    std::optional<Vector2> _size;
    bool _isRepeating = false;
};

/// A line of text in the world, centred on its node.
class TextRenderer final : public Renderer {
public:
    explicit TextRenderer(const TextStyle& style) : _style(style) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    Rect LocalBounds() const override { return Rect::Around({}, Vector2{16, 2} * _style.size); }
    void Draw(Painter& painter, const Brush& brush, const Rect& view) override;

    TextStyle _style;
    std::string _text;
    std::optional<TextLayout> _layout;
};

} // namespace Host
