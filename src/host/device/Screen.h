#pragma once

#include "host/core/Math.h"

namespace Host {

enum class Orientation { Landscape, Portrait };

/// The surface that the game is shown on, in pixels from its lower left corner.
struct Screen {
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return height > 0 ? Size().x / Size().y : 1; }
    Orientation GetOrientation() const { return width >= height ? Orientation::Landscape : Orientation::Portrait; }
    /// What notches and rounded corners leave free.
    Rect SafeArea() const { return Rect::Between(insetMin, Size() - insetMax); }

    int width = 1280;
    int height = 720;
    Vector2 insetMin;
    Vector2 insetMax;
};

} // namespace Host
