#pragma once

#include "runtime/analytics/IAnalyticsManager.h"
#include "runtime/platform/PlatformManager.h"

#include <deque>

namespace Vantrel {

/// Opens the console on three quick presses, in a development run or on a device that the settings allow.
/// Analytics are off from then on, so that a tester's play is not counted.
class ConsoleManagerView final : public Component {
public:
    /// The template puts a `ConsoleDialog` on its root.
    explicit ConsoleManagerView(Host::Template dialogPrefab) : _dialogPrefab(std::move(dialogPrefab)) {}

    void OnPressed();

private:
    void OnCreate() override { _currentId = _platformManager->GetAdvertisingId(); }
    bool IsWhitelisted() const;
    void OpenMenu();

    Host::Template _dialogPrefab;
    Inject<IAnalyticsManager> _analyticsManager;
    Inject<IPlatformManager> _platformManager;
    std::deque<double> _clickTimestamps;
    std::optional<std::string> _currentId;
};

} // namespace Vantrel
