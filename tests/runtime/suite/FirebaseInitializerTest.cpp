#include "runtime/suite/FirebaseInitializer.h"

#include "host/sdk/LocalSuite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

TEST(FirebaseInitializerTest, AFailedCheckAnswersFalseAndLogsItsCause) {
    Testing::Harness app;
    for (const auto& [error, line] : std::vector<std::pair<std::string, std::string>>{
             {"", "The back-end suite cannot be used: its dependencies are missing"},
             {"Play services are out of date", "The back-end suite cannot be used: Play services are out of date"},
         }) {
        app.Restart();
        auto& suite = dynamic_cast<Host::LocalSuite&>(Shared<Host::BackEndSuite>());
        suite.SetAvailable(false);
        suite.SetCheckError(error);
        EXPECT_FALSE(FirebaseInitializer::Initialize().Result());
        EXPECT_TRUE(app.HasLine(line)) << line;
    }
}

} // namespace
} // namespace Vantrel
