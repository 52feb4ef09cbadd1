#pragma once

#include "host/core/Signal.h"
#include "host/ui/Graphic.h"

namespace Host::Detail {

/// Covers the screen and stops game time until its button or Escape closes it.
class SamplePage final : public Component {
public:
    /// With a countdown, `Watched` is emitted when that many seconds of real time have passed.
    static SamplePage& Open(std::string title, std::string text, std::optional<float> countdown = {});

    SamplePage(Label& status, std::optional<float> countdown) : _status(status), _countdown(countdown) {}

    Signal<> Watched;
    Signal<> Closed;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame(float delta) override;
    void Close();

    Label& _status;
    std::optional<float> _countdown;
};

/// Adds a canvas over the game's, with a banner on it, and gives the banner.
UiRect& AddSampleBanner();

} // namespace Host::Detail
