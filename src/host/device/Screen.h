#pragma once

#include "host/core/Math.h"

namespace Host {

/// Half a turn keeps the size of a screen, but takes its notch to the other side.
enum class Orientation { Landscape, LandscapeFlipped, Portrait, PortraitFlipped };

/// The surface that the game is shown on, in pixels from its lower left corner.
struct Screen {
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return height > 0 ? Size().x / Size().y : 1; }
    /// What notches and rounded corners leave free.
    Rect SafeArea() const { return Rect::Between(insetMin, Size() - insetMax); }

    int width = 1280;
    int height = 720;
    Vector2 insetMin;
    Vector2 insetMax;
    Orientation orientation = Orientation::Landscape;
};

} // namespace Host
