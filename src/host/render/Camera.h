#pragma once

#include "host/render/Renderer.h"
#include "host/scene/Roster.h"

#include <vector>

namespace Host {

/// An orthographic view of the world from its node. While it runs it draws to the screen; disabled, it can
/// still be asked for pictures.
class Camera final : public Listed<Camera> {
public:
    explicit Camera(float halfHeight) : _halfHeight(halfHeight) {}

    /// The first running camera; null if there is none.
    static Camera* Main();

    /// In world units.
    float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    /// The screen's.
    float Aspect() const;
    /// What it shows of the world on the screen.
    Rect View() const { return ViewAt(Aspect()); }

    /// One bit for each layer that it sees.
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }

    /// Far to near; at equal depth, in the order the renderers started running.
    void Draw(Painter& painter);
    Bitmap Render(int width, int height, Color background);

private:
    struct Item {
        float depth;
        std::uint64_t order;
        Renderer* renderer;
        /// The target's lowest rows, which something in front of it covers.
        int hiddenRows = 0;
    };

    Rect ViewAt(float aspect) const;

    float _halfHeight;
    std::uint32_t _layerMask = ~0U;
    std::vector<Renderer*> _near;
    std::vector<Item> _visible;
};

} // namespace Host
