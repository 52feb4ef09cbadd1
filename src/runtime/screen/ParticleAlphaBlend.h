#pragma once

#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// Halves the red, green and blue of the particle system on its node, once. Two gradients and random
/// colours are not supported, and raise.
class ParticleAlphaBlend final : public Component {
    void OnCreate() override;
};

} // namespace Vantrel
