#pragma once

#include "host/render/Renderer.h"

namespace Host {
class Resources;
}

namespace Vantrel {

/// Shows an application icon in the shape of one kind of launcher icon.
class AppIconView final : public Host::Component {
public:
    static constexpr const char* LegacyPath = "VX/Prefabs/Auxiliary/LegacyIconView";
    static constexpr const char* RoundPath = "VX/Prefabs/Auxiliary/RoundIconView";
    static constexpr const char* AdaptivePath = "VX/Prefabs/Auxiliary/AdaptiveIconView";

    /// The icon is fitted into a square of `side` world units. `rounding` is the radius of its corners as a
    /// share of its shorter side: a half makes a square icon round.
    AppIconView(Host::SpriteRenderer& iconRenderer, float side, float rounding)
        : _iconRenderer(iconRenderer), _side(side), _rounding(rounding) {}

    void SetIcon(const Host::Sprite& sprite);

private:
    Host::SpriteRenderer& _iconRenderer;
    float _side;
    float _rounding;
};

/// Registers the three views under their paths.
void RegisterIconViews(Host::Resources& resources);

} // namespace Vantrel
