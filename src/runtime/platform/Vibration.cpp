/*
 * Turns vibration requests into calls that the phone's API level supports. Every `Vibrate`
 * overload and `VibratePredefined` starts with `IsReady`, which initialises on first use and stops
 * the request if there is no vibrator. After that, the API level chooses between legacy calls and
 * effects, and amplitudes are dropped or adjusted to what the hardware can do. `_vibrator` stays
 * null off Android, so requests there end at `IsReady`.
 */
#include "runtime/platform/Vibration.h"

#include "host/core/Context.h"
#include "host/core/Log.h"
#include "host/device/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Vantrel {

std::vector<std::int64_t> Vibration::ParsePattern(std::optional<std::string_view> pattern) {
    std::vector<std::int64_t> timings;
    // The added comma keeps an empty last piece, which `getline` would otherwise swallow: "5,"
    // gives 5 and 0. No pattern gives no timings, while an empty one gives a single 0.
    std::istringstream pieces(pattern ? std::string(*pattern) + "," : "");
    for (std::string piece; std::getline(pieces, piece, ',');) {
        std::istringstream text(piece);
        int timing = 0;
        char rest = 0;
        // The second read catches trailing characters. " 7 " gives 7, while "12x", "-5" and a
        // number too large for an int each give 0.
        timings.push_back(text >> timing && !(text >> rest) ? std::max(0, timing) : 0);
    }
    return timings;
}

void Vibration::Initialize() {
    if (_vibrator || Host::Shared<Host::Device>().platform != Host::PlatformKind::Android) {
        return;
    }
    auto& runtime = Host::Shared<Host::AndroidRuntime>();
    // Must be set before the checks below, which compare against it.
    _apiLevel = runtime.ApiLevel();
    if (DoesSupportVibrationEffect()) {
        _defaultAmplitude = std::clamp(runtime.EffectConstant("DEFAULT_AMPLITUDE"), 1, 255);
    }
    if (DoesSupportPredefinedEffect()) {
        _effects = {runtime.EffectConstant("EFFECT_CLICK"), runtime.EffectConstant("EFFECT_DOUBLE_CLICK"),
                    runtime.EffectConstant("EFFECT_HEAVY_CLICK"), runtime.EffectConstant("EFFECT_TICK")};
    }
    Info("Vibration component initialized");
    // Set last, since it marks initialisation as done: if a call above throws, the next request
    // starts over.
    _vibrator = &runtime;
}

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    // Captures by reference, so the final log line shows the amplitude as resolved below, not as
    // passed in.
    const auto call = [&] { return fmt::format("Vibrate ({0}, {1}, {2})", milliseconds, amplitude, cancel); };
    if (!IsReady(call())) {
        return;
    }
    if (cancel) {
        Cancel();
    }
    if (!DoesSupportVibrationEffect()) {
        _vibrator->VibrateLegacy(milliseconds);
        Info(call() + ": Legacy called");
        return;
    }
    // Negative values and 255 count as not set; they mean full strength and give no warning.
    const bool isSet = amplitude >= 0 && amplitude < 255;
    if (isSet && !HasAmplitudeControl()) {
        Warn(call() + ": Device doesn't have Amplitude Control, but Amplitude was set");
    }
    // With amplitude control and a default of 180, 0 gives 180, 100 stays 100 and -1 gives 255.
    // Without control everything becomes 255.
    amplitude = !isSet || !HasAmplitudeControl() ? 255 : amplitude == 0 ? _defaultAmplitude : amplitude;
    _vibrator->VibrateOneShot(milliseconds, amplitude);
    Info(call() + ": Effect called");
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, std::optional<std::vector<int>> amplitudes,
                        int repeat, bool cancel) {
    const std::string call =
        fmt::format("Vibrate (({0}), ({1}), {2}, {3})", fmt::join(pattern, ", "),
                    amplitudes ? fmt::to_string(fmt::join(*amplitudes, ", ")) : "null", repeat, cancel);
    if (!IsReady(call)) {
        return;
    }
    // Amplitudes pair up with timings by index, so a list of another length cannot be used; the
    // pattern still plays.
    if (amplitudes && amplitudes->size() != pattern.size()) {
        Warn(call + ": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
        amplitudes.reset();
    }
    if (cancel) {
        Cancel();
    }
    if (!DoesSupportVibrationEffect()) {
        // The legacy call takes no amplitudes, so they are left out without a warning.
        _vibrator->VibrateLegacyPattern(pattern, repeat);
        Info(call + ": Legacy called");
        return;
    }
    if (amplitudes && !HasAmplitudeControl()) {
        Warn(call + ": Device doesn't have Amplitude Control, but Amplitudes was set");
        amplitudes.reset();
    }
    // An empty list stands for no amplitudes.
    std::vector<int> clamped = amplitudes.value_or(std::vector<int>{});
    for (int& amplitude : clamped) {
        amplitude = std::clamp(amplitude, 1, 255);
    }
    _vibrator->VibrateWaveform(pattern, clamped, repeat);
    Info(call + (amplitudes ? ": Effect with amplitudes called" : ": Effect called"));
}

void Vibration::VibratePredefined(int effectId, bool cancel) {
    const std::string call = fmt::format("VibratePredefined ({0})", effectId);
    if (!IsReady(call)) {
        return;
    }
    if (!DoesSupportPredefinedEffect()) {
        Warn(call + ": Device doesn't support Predefined Effects (Api Level >= 29)");
        return;
    }
    // Comes after the support check, so a refused effect leaves a running vibration alone.
    if (cancel) {
        Cancel();
    }
    _vibrator->VibratePredefined(effectId);
    Info(call + ": Predefined effect called");
}

void Vibration::Cancel() const {
    if (HasVibrator()) {
        _vibrator->CancelVibration();
        Info("Cancel (): Called");
    }
}

bool Vibration::HasAmplitudeControl() const {
    // The order matters: the first test rules out a null `_vibrator`, and the second keeps phones
    // below API level 26 from being asked.
    return HasVibrator() && DoesSupportVibrationEffect() && _vibrator->HasAmplitudeControl();
}

bool Vibration::IsReady(const std::string& call) {
    Initialize();
    if (!HasVibrator()) {
        // A null `_vibrator` after `Initialize` means that the platform is not Android; otherwise
        // the phone has no vibrator.
        Warn(call + (_vibrator ? ": Device doesn't have Vibrator" : ": Not initialized"));
    }
    return HasVibrator();
}

void Vibration::Info(const std::string& line) const {
    if (_logLevel != LogLevel::Disabled) {
        Host::Log::Info(line);
    }
}

void Vibration::Warn(const std::string& line) const {
    // Warnings need the `Warning` level, which also lets information lines through; the `Info`
    // level shows only the latter.
    if (_logLevel == LogLevel::Warning) {
        Host::Log::Warning(line);
    }
}

} // namespace Vantrel
