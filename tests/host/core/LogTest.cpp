#include "host/core/Log.h"

#include "support/LogWatch.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <unistd.h>

namespace Host {
namespace {

TEST(Log, AStandardErrorThatRefusesLinesEndsNothingAndIsSaidOnce) {
    const int kept = dup(STDERR_FILENO);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_NE(dup2(full, STDERR_FILENO), -1);
    {
        const Testing::LogWatch log;
        Log::Echo("refused");
        Log::Echo("refused again");
        EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                        [](std::string_view line) { return line.starts_with("Cannot write the log"); }),
                  1);
    }
    // With nobody listening, errors go to standard error.
    {
        const Testing::Unheard nobody;
        EXPECT_NO_THROW(Log::Error("refused, and heard by nobody"));
    }
    dup2(kept, STDERR_FILENO);
    close(kept);
    close(full);
}

TEST(Log, AnErrorLineThatNoWatchHearsFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(Log::Error("lost"), "Unexpected error line: lost");
    Testing::LogWatch log;
    Log::Error("heard");
    EXPECT_EQ(log.TakeErrors("heard"), 1);
}

} // namespace
} // namespace Host
