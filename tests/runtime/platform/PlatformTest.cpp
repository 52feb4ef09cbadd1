#include "host/device/Device.h"
#include "host/storage/KeyValueStore.h"
#include "runtime/data/DataManager.h"
#include "runtime/platform/PlatformManager.h"
#include "runtime/platform/Vibration.h"
#include "support/Harness.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct Phone final : Host::AndroidRuntime {
    int ApiLevel() const override { return apiLevel; }
    bool HasVibrator() const override { return hasVibrator; }
    bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    // Knows a single effect and answers -1 for other names.
    int EffectConstant(std::string_view name) const override { return name == "EFFECT_TICK" ? 2 : -1; }
    // The trailing space separates this from the call that follows, as in "cancel legacy [5, 6]".
    void CancelVibration() override { calls += "cancel "; }
    void VibrateOneShot(std::int64_t time, int amplitude) override { calls += fmt::format("{}@{}", time, amplitude); }
    void VibrateWaveform(Timings timings, std::span<const int> amplitudes, int) override {
        calls += fmt::format("{}@{}", timings, amplitudes);
    }
    void VibratePredefined(int effectId) override { calls += fmt::format("effect {}", effectId); }
    void VibrateLegacy(std::int64_t time) override { calls += fmt::format("legacy {}", time); }
    void VibrateLegacyPattern(Timings pattern, int) override { calls += fmt::format("legacy {}", pattern); }

    int apiLevel = 29;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
    std::string calls;
};

struct PlatformTest : testing::Test {
    // The members are built before this body runs, and in their order below, so the harness is
    // already up when the phone and the platform are set.
    PlatformTest() { Shared<Host::Device>().platform = Host::PlatformKind::Android; }

    std::string TakeCalls() { return std::exchange(phone.calls, {}); }

    Testing::Harness app;
    Phone& phone = Host::Context::Emplace<Host::AndroidRuntime, Phone>();
};

TEST_F(PlatformTest, AOneShotDoesAsMuchAsThePhoneCan) {
    // At level 26 with amplitude control, -1 means full strength, 0 is raised to 1 and 300 is cut
    // to 255. Without control the strength is 255 whatever was asked, and below level 26 the old
    // call takes no strength at all.
    const std::vector<std::tuple<int, bool, int, std::string>> cases{
        {26, true, -1, "40@255"},  {26, true, 0, "40@1"},    {26, true, 254, "40@254"},
        {26, true, 300, "40@255"}, {26, false, 9, "40@255"}, {25, true, 9, "legacy 40"},
    };
    for (const auto& [apiLevel, hasControl, amplitude, call] : cases) {
        phone.apiLevel = apiLevel;
        phone.hasAmplitudeControl = hasControl;
        Vibration().Vibrate(40, amplitude, false);
        EXPECT_EQ(TakeCalls(), call);
    }
}

TEST_F(PlatformTest, AWaveformKeepsOnlyAmplitudesThatFit) {
    // Amplitudes are clamped to 1 to 255. They are dropped, leaving the timings alone, when their
    // number differs from that of the timings or the phone has no amplitude control.
    const std::vector<std::tuple<int, bool, std::vector<int>, std::string>> cases{
        {26, true, {0, 999}, "cancel [5, 6]@[1, 255]"},
        {26, true, {7}, "cancel [5, 6]@[]"},
        {26, false, {7, 8}, "cancel [5, 6]@[]"},
        {25, true, {7, 8}, "cancel legacy [5, 6]"},
    };
    for (const auto& [apiLevel, hasControl, amplitudes, call] : cases) {
        phone.apiLevel = apiLevel;
        phone.hasAmplitudeControl = hasControl;
        Vibration().Vibrate({5, 6}, amplitudes, -1, true);
        EXPECT_EQ(TakeCalls(), call);
    }
}

TEST_F(PlatformTest, WhatAPhoneCannotDoIsOnlyAWarning) {
    Vibration modern;
    modern.Initialize();
    modern.VibratePredefined(modern.Effects().EFFECT_TICK, false);
    EXPECT_EQ(TakeCalls(), "effect 2");

    phone.apiLevel = 28;
    Vibration old;
    old.SetLogLevel(Vibration::LogLevel::Warning);
    old.VibratePredefined(2, true);
    phone.hasVibrator = false;
    old.Vibrate(40, 1, true);
    // Both calls asked to cancel first, yet not even a cancel reaches the phone.
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_TRUE(app.HasLine("VibratePredefined (2): Device doesn't support Predefined Effects"));
    EXPECT_TRUE(app.HasLine("Device doesn't have Vibrator"));
    // A device without an advertising id says so by answering none, and nothing else.
    const std::size_t lines = app.Lines().size();
    EXPECT_EQ(Platform::GetAdvertisingId(), std::nullopt);
    EXPECT_EQ(app.Lines().size(), lines) << app.Lines().back();
}

// Uses no fixture, so the platform is not switched to Android.
TEST(PlatformOnADesktopTest, AnswersAsPlatformEditorDoes) {
    const Testing::Harness app;
    const PlatformEditor editor;
    EXPECT_EQ(Platform::GetVersionCode(), editor.GetVersionCode());
    EXPECT_EQ(Platform::GetAdvertisingId(), editor.GetAdvertisingId());
}

TEST_F(PlatformTest, APatternReadsWhatIsNotADurationAsZero) {
    // The seven pieces between the commas all keep their place, including the blank last one.
    // 99999999999 is beyond 32 bits and becomes 0 rather than some wrapped number.
    EXPECT_THAT(Vibration::ParsePattern(" 7, 100 ,x,-5,3x,99999999999, "), testing::ElementsAre(7, 100, 0, 0, 0, 0, 0));
    EXPECT_THAT(Vibration::ParsePattern(std::nullopt), testing::IsEmpty());
}

TEST_F(PlatformTest, TheStoredSwitchGatesVibration) {
    PlatformManager manager(std::make_shared<JsonDataManager>());
    manager.Initialize().Result();
    manager.SetVibrationEnabled(true);
    // Vibration is on to begin with, so switching it on changes nothing and nothing is stored.
    EXPECT_EQ(Shared<Host::KeyValueStore>().Get("platform_data"), std::nullopt);
    manager.Vibrate(0.25f, 9);
    // The duration is given in seconds and reaches the phone in milliseconds.
    EXPECT_EQ(TakeCalls(), "250@9");

    manager.SetVibrationEnabled(false);
    EXPECT_EQ(Shared<Host::KeyValueStore>().Get("platform_data"), R"({"vibration_enabled":false})");
    // A new data manager shares no memory with the first, so the switch can only come from the
    // store.
    PlatformManager nextRun(std::make_shared<JsonDataManager>());
    nextRun.Initialize().Result();
    nextRun.Vibrate(0.25f, 9);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(PlatformTest, MailTextCannotBreakOutOfItsField) {
    std::string opened;
    Shared<Host::Device>().openUrl = [&opened](const std::string& url) { opened = url; };
    Platform::SendMail("team@example.com", "A b~", "x&cc=y\né");
    // An unescaped & would end the body and make "cc=y" a field of its own. The é becomes the two
    // bytes of its UTF-8 form.
    EXPECT_EQ(opened, "mailto:team@example.com?subject=A%20b~&body=x%26cc%3Dy%0A%C3%A9");
}

} // namespace
} // namespace Vantrel
