/*
 * Fits an icon into a square of fixed world size, fades out its corners if asked to, and registers
 * three templates that differ only in size and rounding. Each template adds a sprite renderer and
 * hands it to the view, which keeps a reference to it.
 */
#include "editor/icons/AppIconView.h"

#include "host/scene/Resources.h"

#include <algorithm>
#include <cmath>

namespace Vantrel {
namespace {

/// What the snapshot camera sees, in world units.
constexpr float FullSide = 2;
/// A launcher shows only the middle 72 of an adaptive icon's 108 units.
constexpr float AdaptiveSide = FullSide * 72 / 108;

Host::Bitmap WithRoundCorners(Host::Bitmap bitmap, float rounding) {
    const float radius = rounding * static_cast<float>(std::min(bitmap.width, bitmap.height));
    const auto intoCorner = [radius](int index, int count) {
        // How far the pixel's centre lies beyond the centre of the corner's circle on one axis,
        // and 0 along the straight part. With a radius of 4, index 0 gives 3.5 and index 4 gives
        // 0.
        return std::max(0.0f, radius - 0.5f - static_cast<float>(std::min(index, count - 1 - index)));
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float distance = std::hypot(intoCorner(x, bitmap.width), intoCorner(y, bitmap.height));
            std::uint8_t& alpha = bitmap.At(x, y)[3];
            // The edge fades over one pixel: alpha is kept in full up to half a pixel inside the
            // radius and is 0 from half a pixel outside.
            alpha = static_cast<std::uint8_t>(alpha * std::clamp(radius + 0.5f - distance, 0.0f, 1.0f));
        }
    }
    return bitmap;
}

Host::Template IconView(float side, float rounding) {
    return [=](Host::Node& node) { node.Add<AppIconView>(node.Add<Host::SpriteRenderer>(), side, rounding); };
}

} // namespace

void AppIconView::SetIcon(const Host::Sprite& sprite) {
    const Host::Vector2 size = sprite.Size();
    _iconRenderer.SetSprite(
        _rounding > 0 ? Host::Sprite(WithRoundCorners(sprite.Rasterize(Host::RoundToInt(size.x)), _rounding)) : sprite);
    // The longer side fills the square and the ratio is kept: at a side of 2, a sprite of 200 by
    // 100 becomes 2 by 1.
    _iconRenderer.SetSize(size * (_side / std::max(size.x, size.y)));
}

void RegisterIconViews(Host::Resources& resources) {
    resources.Register(AppIconView::LegacyPath, IconView(FullSide, 0.125f));
    resources.Register(AppIconView::RoundPath, IconView(FullSide, 0.5f));
    resources.Register(AppIconView::AdaptivePath, IconView(AdaptiveSide, 0));
}

} // namespace Vantrel
