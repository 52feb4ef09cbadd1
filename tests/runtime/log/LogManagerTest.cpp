/*
 * Checks what the log managers write: the place each line came from, lines held back until
 * Initialize, stack traces, and the crash report left by an uncaught error. Both managers write
 * through a harness that collects the output and supplies the data folder.
 */
#include "runtime/log/LogManager.h"

#include "host/core/Files.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

template <class T>
struct Speaker {
    // A template argument with parentheses, a return type with parentheses and a nested lambda all
    // complicate the function's full signature, yet both lines must name just OnPressed.
    static std::function<void(int)> OnPressed(ILogManager& log) {
        log.Log();
        [&log] { log.Log("{0} braces"); }();
        return {};
    }
};

TEST(LogManagerTest, LinesNameTheirPlaceAndWaitForTheStart) {
    Testing::Harness harness;
    const auto log = HostLogManager::Builder{.isStackTraceEnabled = false}.Build();
    Speaker<void(int)>::OnPressed(*log);
    EXPECT_TRUE(harness.Lines().empty());
    log->Initialize(1).Detach();
    // A message given without arguments is not treated as a format, so its braces come out
    // unchanged.
    EXPECT_THAT(harness.Lines(), ElementsAre(MatchesRegex(R"(LogManagerTest\.cpp:[0-9]+: OnPressed)"),
                                             MatchesRegex(R"(LogManagerTest\.cpp:[0-9]+: OnPressed: \{0\} braces)")));

    const auto traced = HostLogManager::Builder{}.Build();
    traced->Initialize(1).Detach();
    traced->Log("here");
    EXPECT_THAT(harness.Lines().back(), HasSubstr("here\n  at "));
}

// Inlining would merge this function into the test and take its name out of the stack trace.
[[gnu::noinline]] void PressTheBrokenButton() {
    Host::Guarded([] { throw Host::Error("boom"); });
}

TEST(LogManagerTest, TheLatestLinesGoWithAnUncaughtError) {
    Testing::Harness harness;
    const auto log = FirebaseLogManager::Builder{}.Build();
    log->Initialize(1).Detach();
    // Logs more lines than the report keeps, so the first must be gone while the last is present.
    for (int step = 0; step < 100; ++step) {
        log->Log("step " + std::to_string(step) + ".");
    }
    PressTheBrokenButton();
    EXPECT_EQ(harness.TakeErrors("boom"), 1);
    const std::string report = Host::ReadFile(harness.DataFolder() / "crashes.log");
    EXPECT_THAT(report, testing::AllOf(HasSubstr(" fatal Uncaught error: boom"), HasSubstr("step 99."),
                                       Not(HasSubstr("step 0."))));
    // The trace names the function that caught it, and the line that called the one that failed.
    EXPECT_THAT(report,
                HasSubstr("\n  at Vantrel::(anonymous namespace)::PressTheBrokenButton() (LogManagerTest.cpp:"));
}

} // namespace
} // namespace Vantrel
