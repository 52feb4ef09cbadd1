/*
 * Keeps the times of the latest presses and opens the console when they lie close enough together
 * and the device is allowed.
 */
#include "runtime/console/ConsoleManagerView.h"

#include "host/core/Clock.h"
#include "host/device/Device.h"
#include "host/device/Settings.h"
#include "host/ui/Canvas.h"
#include "runtime/console/ConsoleDialog.h"

namespace Vantrel {
namespace {

constexpr std::size_t ClickCount = 3;
constexpr double ClickSeconds = 3;

} // namespace

void ConsoleManagerView::OnPressed() {
    _clickTimestamps.push_back(Shared<Host::Clock>().Time());
    if (_clickTimestamps.size() > ClickCount) {
        _clickTimestamps.pop_front();
    }
    // Presses at 0, 2 and 4 span 4 seconds and fail; another at 4.5 drops the first, and the
    // remaining 2.5 seconds pass. The device is checked last, so ordinary presses do not read the
    // settings.
    if (_clickTimestamps.size() == ClickCount && _clickTimestamps.back() - _clickTimestamps.front() < ClickSeconds &&
        IsWhitelisted()) {
        // Without this, a fourth quick press would open a second dialog.
        _clickTimestamps.clear();
        _analyticsManager->DisableAnalytics();
        OpenMenu();
    }
}

bool ConsoleManagerView::IsWhitelisted() const {
    const std::vector<std::string> allowed = Shared<Host::Settings>().Texts("console/allowedDevices");
    // A device without an id passes only in a development run.
    return Shared<Host::Device>().isDevelopment || (_currentId && std::ranges::count(allowed, *_currentId) > 0);
}

void ConsoleManagerView::OpenMenu() {
    const auto* canvas = GetNode().FindAbove<Host::Canvas>();
    if (!canvas) {
        throw Host::InvalidOperationError("The console's trigger is not under a canvas");
    }
    canvas->GetNode().Instantiate(_dialogPrefab, "ConsoleDialog").Get<ConsoleDialog>().Show().Detach();
}

} // namespace Vantrel
