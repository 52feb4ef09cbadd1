#pragma once

#include "host/core/Errors.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Host {

/// The phone's own classes, as far as the framework uses them. These answers are a desktop's: no package, so no
/// version code (-1), no vibrator and no advertising id. A phone build puts a class that overrides them into the
/// context.
class AndroidRuntime {
public:
    using Timings = std::span<const std::int64_t>;

    virtual ~AndroidRuntime() = default;

    virtual int ApiLevel() const { return 1; }
    virtual int PackageVersionCode() const { return -1; }
    virtual std::string AdvertisingId() const { throw InvalidOperationError("This device has no advertising id"); }

    virtual bool HasVibrator() const { return false; }
    virtual bool HasAmplitudeControl() const { return false; }
    /// A constant of the platform's vibration effect class, such as "EFFECT_TICK".
    virtual int EffectConstant(std::string_view /*name*/) const { return 0; }
    virtual void CancelVibration() {}
    virtual void VibrateOneShot(std::int64_t /*milliseconds*/, int /*amplitude*/) {}
    /// The amplitudes may be empty.
    virtual void VibrateWaveform(Timings /*timings*/, std::span<const int> /*amplitudes*/, int /*repeat*/) {}
    virtual void VibratePredefined(int /*effectId*/) {}
    virtual void VibrateLegacy(std::int64_t /*milliseconds*/) {}
    virtual void VibrateLegacyPattern(Timings /*pattern*/, int /*repeat*/) {}
};

} // namespace Host
