#pragma once

#include "host/scene/Component.h"

#include <algorithm>

namespace Host {

/// Makes the pictures on its node and under it see-through. Each is drawn at the opacity by itself, so where
/// two overlap the lower shows through the upper, and the two together are more solid than either.
class Opacity final : public Component {
public:
    explicit Opacity(float value = 1) : _value(value) {}

    /// 1 for solid, 0 for unseen.
    float Value() const { return _value; }
    void SetValue(float value) { _value = std::clamp(value, 0.0f, 1.0f); }

private:
    float _value;
};

} // namespace Host
