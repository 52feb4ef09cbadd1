/*
 * Checks that initialization answers true or false instead of raising, whether the suite is
 * available, unavailable or unavailable with an error text, and that it writes no log line.
 */
#include "runtime/suite/FirebaseInitializer.h"

#include "host/sdk/LocalSuite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

TEST(FirebaseInitializerTest, AnswersWhetherTheSuiteCanBeUsedAndLogsNothing) {
    Testing::Harness app;
    struct Case {
        bool available;
        std::string error;
        bool answer;
    };
    for (const auto& [available, error, answer] :
         {Case{true, "", true}, Case{false, "", false}, Case{false, "Play services are out of date", false}}) {
        app.Restart();
        // The cast throws std::bad_cast if the shared suite is of another kind.
        auto& suite = dynamic_cast<Host::LocalSuite&>(Shared<Host::BackEndSuite>());
        suite.SetAvailable(available);
        suite.SetCheckError(error);
        // Counted after the restart and the setup, so that lines from those do not matter.
        const std::size_t lines = app.Lines().size();
        EXPECT_EQ(FirebaseInitializer::Initialize().Result(), answer) << error;
        EXPECT_EQ(app.Lines().size(), lines) << app.Lines().back();
    }
}

} // namespace
} // namespace Vantrel
