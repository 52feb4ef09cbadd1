/*
 * Darkens a particle system's start colour and, where set, its colour over life, by changing the
 * settings in place.
 */
#include "runtime/screen/ParticleAlphaBlend.h"

#include "host/render/ParticleSystem.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

// Alpha is 1, so transparency stays as it is.
constexpr Color Half{0.5f, 0.5f, 0.5f, 1};

void Darken(Host::ParticleColor& setting) {
    using enum Host::ParticleColor::Mode;
    switch (setting.mode) {
    // Falls through, so that both colours are halved.
    case TwoColors: setting.colors[1] = setting.colors[1] * Half; [[fallthrough]];
    case Color: setting.colors[0] = setting.colors[0] * Half; return;
    case Gradient:
        // A single gradient uses only the first slot; its alpha keys are left alone.
        for (auto& [time, color] : setting.gradients[0].colorKeys) {
            color = color * Half;
        }
        return;
    case TwoGradients:
    case RandomColor: break;
    }
    // Raised before this setting is changed.
    throw Host::ArgumentOutOfRangeError("mode",
                                        fmt::format("Cannot darken colour mode {}", static_cast<int>(setting.mode)));
}

} // namespace

void ParticleAlphaBlend::OnCreate() {
    Host::ParticleSettings& settings = GetNode().Get<Host::ParticleSystem>().Settings();
    Darken(settings.startColor);
    if (settings.colorOverLife) {
        Darken(*settings.colorOverLife);
    }
}

} // namespace Vantrel
