#pragma once

#include "host/device/AndroidRuntime.h"

#include <optional>
#include <vector>

namespace Vantrel {

/// Drives a phone's vibrator as far as the phone can: `Shared<Vibration>()`. Elsewhere it does nothing.
class Vibration {
public:
    enum class LogLevel { Disabled, Info, Warning };

    /// Zero until a phone that has them has been found.
    struct PredefinedEffect {
        int EFFECT_CLICK = 0;
        int EFFECT_DOUBLE_CLICK = 0;
        int EFFECT_HEAVY_CLICK = 0;
        int EFFECT_TICK = 0;
    };

    /// "0, 100" gives 0 and 100; a piece that is not a count of milliseconds gives 0.
    static std::vector<std::int64_t> ParsePattern(std::optional<std::string_view> pattern);

    void SetLogLevel(LogLevel level) { _logLevel = level; }
    void Initialize();

    /// An amplitude runs from 1 to 255; 0 asks for the default.
    void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel);
    void Vibrate(const std::vector<std::int64_t>& pattern, std::optional<std::vector<int>> amplitudes, int repeat,
                 bool cancel);
    void VibratePredefined(int effectId, bool cancel);
    void Cancel() const;

    const PredefinedEffect& Effects() const { return _effects; }
    int GetApiLevel() const { return _apiLevel; }
    int GetDefaultAmplitude() const { return _defaultAmplitude; }
    bool HasVibrator() const { return _vibrator && _vibrator->HasVibrator(); }
    bool HasAmplitudeControl() const;
    bool DoesSupportVibrationEffect() const { return _apiLevel > 25; }
    bool DoesSupportPredefinedEffect() const { return _apiLevel > 28; }

private:
    bool IsReady(const std::string& call);
    void Info(const std::string& line) const;
    void Warn(const std::string& line) const;

    /// Null until it has been initialised.
    Host::AndroidRuntime* _vibrator = nullptr;
    PredefinedEffect _effects;
    LogLevel _logLevel = LogLevel::Disabled;
    int _defaultAmplitude = 255;
    int _apiLevel = 1;
};

} // namespace Vantrel
