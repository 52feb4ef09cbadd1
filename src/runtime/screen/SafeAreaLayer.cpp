/*
 * Fits a panel's anchors to the safe area, and does so again when the screen's orientation or size
 * changes.
 */
#include "runtime/screen/SafeAreaLayer.h"

#include "host/core/Log.h"

#include <fmt/core.h>

namespace Vantrel {

void SafeAreaLayer::OnCreate() {
    _panel = GetNode().Find<Host::UiRect>();
    if (!_panel) {
        Host::Log::Error("Cannot apply safe area - no RectTransform found on " + GetNode().Name());
        // `Refresh` below returns at once while there is no panel.
        GetNode().Destroy();
    }
    Refresh();
}

void SafeAreaLayer::Refresh() {
    const auto& screen = Shared<Host::Screen>();
    const Vector2 size = screen.Size();
    const std::pair state{screen.orientation, size};
    // The first call gets through because no state is stored yet.
    if (!_panel || std::exchange(_screenState, state) == state) {
        return;
    }
    Rect area = screen.SafeArea();
    if (_settings.mirrorEnabled) {
        // On a width of 1000, margins of 40 and 20 both become 40, leaving a width of 920.
        area.x = std::max(area.x, size.x - area.width - area.x);
        area.width = size.x - 2 * area.x;
    }
    // An axis that does not conform spans the full screen.
    if (!_settings.conformX) {
        area = {0, area.y, size.x, area.height};
    }
    if (!_settings.conformY) {
        area = {area.x, 0, area.width, size.y};
    }
    // Prevents a division by zero while the screen has no size.
    if (size.x >= 1 && size.y >= 1) {
        const Vector2 min = area.Min() / size;
        const Vector2 max = area.Max() / size;
        if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) {
            _panel->SetAnchors(min, max);
        }
    }
    if (_settings.logEnabled) {
        Host::Log::Info(
            fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                        GetNode().Name(), area.x, area.y, area.width, area.height, size.x, size.y));
    }
}

} // namespace Vantrel
