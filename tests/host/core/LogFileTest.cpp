/*
 * Writes far more to a log file than it may hold and checks that it and its ".old" companion stay
 * within MostBytes, with the newest lines kept. Further tests cover a single line above the limit
 * and a disk that is full for a while. Contents are read after the log is closed or flushed.
 */
#include "host/core/LogFile.h"

#include "host/core/Files.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Host {
namespace {

struct LogFileTest : testing::Test {
    Testing::TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "game.log";
};

TEST_F(LogFileTest, StaysBoundedOverManyRunsAndKeepsTheLatestLines) {
    for (int run = 0; run < 10; ++run) {
        // Each run opens the same path again, so the bound has to hold across restarts. A run
        // appends 300 lines of 1000 characters, about 300 kB, or 3 MB over the ten.
        LogFile file(path);
        for (int line = 0; line < 300; ++line) {
            file.Append(std::string(1000, 'x'));
        }
        file.Append("run " + std::to_string(run));
    }
    EXPECT_LE(file_size(path), LogFile::MostBytes);
    EXPECT_LE(file_size(folder.Path() / "game.log.old"), LogFile::MostBytes);
    EXPECT_TRUE(ReadFile(path).ends_with("run 9\n"));
}

TEST_F(LogFileTest, ALineLongerThanTheFileHoldsKeepsItsBeginningWithinTheBound) {
    {
        LogFile file(path);
        file.Append("before");
        for (int line = 0; line < 2; ++line) {
            // The leading "b" marks where the line begins, so the check below can tell that its
            // start was kept.
            file.Append("b" + std::string(3 * LogFile::MostBytes, 'x'));
        }
        file.Append("after");
    }
    EXPECT_LE(file_size(path), LogFile::MostBytes);
    EXPECT_LE(file_size(folder.Path() / "game.log.old"), LogFile::MostBytes);
    EXPECT_THAT(ReadFile(path), testing::StartsWith("bxxxxxxxxx"));
    // The count is that of the whole line, three times MostBytes plus one for the "b", not of the
    // part that was kept. The short line after it still fits.
    EXPECT_THAT(ReadFile(path),
                testing::EndsWith(fmt::format("... ({} bytes in all)\nafter\n", 3 * LogFile::MostBytes + 1)));
}

TEST_F(LogFileTest, GoesOnOnceAFullDiskHasRoomAgain) {
    LogFile file(path);
    {
        const Testing::FullDisk fullDisk;
        file.Append("refused");
        // Flushed while the disk is still full, so the refusal happens inside this block.
        file.Flush();
    }
    file.Append("taken");
    file.Flush();
    EXPECT_THAT(ReadFile(path), testing::EndsWith("taken\n"));
}

} // namespace
} // namespace Host
