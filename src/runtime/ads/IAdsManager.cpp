/*
 * Shortcuts over IAdsManager that fix the format to Banner or Rect, so that a caller need not name
 * it. They hold no state and check nothing themselves: each call ends at the manager, and only the
 * canvas overloads change its answer.
 */
#include "runtime/ads/IAdsManager.h"

#include "host/ui/Canvas.h"

namespace Vantrel {

Vector2 GetAdSize(const IAdsManager& manager, AdFormat format, const Host::Canvas& canvas) {
    // Pixels divided by the canvas's scale factor: an ad of 300 by 150 pixels at a factor of 1.5
    // takes 200 by 100 layout units.
    return manager.GetAdSize(format) / canvas.ScaleFactor();
}

Vector2 GetBannerAdSize(const IAdsManager& manager, const Host::Canvas& canvas) {
    return GetAdSize(manager, AdFormat::Banner, canvas);
}

bool IsBannerAdLoaded(const IAdsManager& manager) {
    return manager.IsAdLoaded(AdFormat::Banner);
}

bool IsBannerAdVisible(const IAdsManager& manager) {
    return manager.IsAdVisible(AdFormat::Banner);
}

// Raw screen pixels. To reserve room in a layout, use the overload that takes a canvas.
Vector2 GetBannerAdSize(const IAdsManager& manager) {
    return manager.GetAdSize(AdFormat::Banner);
}

Vector2 GetBannerAdPosition(const IAdsManager& manager) {
    return manager.GetAdPosition(AdFormat::Banner);
}

void SetBannerAdVisible(IAdsManager& manager, bool isVisible) {
    manager.SetAdVisible(AdFormat::Banner, isVisible);
}

void SetBannerAdPosition(IAdsManager& manager, AdPosition position) {
    manager.SetAdPosition(AdFormat::Banner, position);
}

// Takes a point in screen pixels, where the overload above takes a named place such as Top.
void SetBannerAdPosition(IAdsManager& manager, Vector2 position) {
    manager.SetAdPosition(AdFormat::Banner, position);
}

bool IsRectAdLoaded(const IAdsManager& manager) {
    return manager.IsAdLoaded(AdFormat::Rect);
}

bool IsRectAdVisible(const IAdsManager& manager) {
    return manager.IsAdVisible(AdFormat::Rect);
}

Vector2 GetRectAdPosition(const IAdsManager& manager) {
    return manager.GetAdPosition(AdFormat::Rect);
}

void SetRectAdVisible(IAdsManager& manager, bool isVisible) {
    manager.SetAdVisible(AdFormat::Rect, isVisible);
}

void SetRectAdPosition(IAdsManager& manager, AdPosition position) {
    manager.SetAdPosition(AdFormat::Rect, position);
}

void SetRectAdPosition(IAdsManager& manager, Vector2 position) {
    manager.SetAdPosition(AdFormat::Rect, position);
}

} // namespace Vantrel
