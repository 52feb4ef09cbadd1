#pragma once

#include "host/device/Screen.h"
#include "host/ui/UiRect.h"
#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// Keeps a rectangle that lies directly under a canvas inside the screen's safe area.
class SafeAreaLayer final : public Component {
public:
    struct Settings {
        /// Gives both sides the larger of the two margins.
        bool mirrorEnabled = false;
        bool conformX = true;
        bool conformY = true;
        bool logEnabled = false;
    };

    SafeAreaLayer() = default;
    explicit SafeAreaLayer(const Settings& settings) : _settings(settings) {}

private:
    void OnCreate() override;
    void OnFrame(float) override { Refresh(); }
    void Refresh();

    Settings _settings;
    Host::UiRect* _panel = nullptr;
    /// When it was last applied.
    std::optional<std::pair<Host::Orientation, Vector2>> _screenState;
};

} // namespace Vantrel
