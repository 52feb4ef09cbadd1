/*
 * Swaps standard error for a pipe with no reader, then echoes log lines and runs frames to show
 * that the program survives the refused writes.
 */
#include "host/app/Pilot.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <array>

namespace Host {
namespace {

TEST(Application, GoesOnWhenStandardErrorIsAPipeThatNobodyReads) {
    Pilot pilot;
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    // With the read end closed, writes to the pipe fail with EPIPE and raise SIGPIPE, whose
    // default action ends the process.
    close(pipe[0]);
    const int kept = dup(STDERR_FILENO);
    ASSERT_NE(dup2(pipe[1], STDERR_FILENO), -1);
    {
        const Testing::LogWatch log;
        Log::Echo("refused");
        Log::Echo("refused again");
        pilot.RunFrames(2);
    }
    dup2(kept, STDERR_FILENO);
    close(kept);
    close(pipe[1]);
}

} // namespace
} // namespace Host
