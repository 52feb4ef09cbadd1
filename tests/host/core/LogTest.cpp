/*
 * Checks how log lines behave when standard error refuses them, when they hold bytes that are not
 * UTF-8, when they are cut to a length and when an error goes unheard. Tests that redirect
 * standard error keep a duplicate of the descriptor and put it back afterwards. LogWatch collects
 * the lines in the meantime.
 */
#include "host/core/Log.h"

#include "support/LogWatch.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <unistd.h>

#include <cstdio>

namespace Host {
namespace {

TEST(Log, AStandardErrorThatRefusesLinesEndsNothingAndIsSaidOnce) {
    const int kept = dup(STDERR_FILENO);
    // Each write to this Linux device fails as if the disk were full.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_NE(dup2(full, STDERR_FILENO), -1);
    {
        const Testing::LogWatch log;
        Log::Echo("refused");
        Log::Echo("refused again");
        // Two echoes are refused, but the complaint about it may appear once.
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

TEST(Log, BytesThatAreNotUtf8AreWrittenEscapedOnTheTerminalAndInTheLog) {
    for (const auto& [raw, escaped] : std::vector<std::pair<std::string, std::string>>{
             {"caf\xe9 \xff\xfe", R"(caf\xE9 \xFF\xFE)"},
             {"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x88", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x88"},
             // Overlong, a surrogate, past U+10FFFF, and cut short at the end.
             {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82", R"(\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82)"},
         }) {
        EXPECT_EQ(Log::Escaped(raw), escaped);
        std::FILE* terminal = std::tmpfile();
        const int kept = dup(STDERR_FILENO);
        ASSERT_NE(dup2(fileno(terminal), STDERR_FILENO), -1);
        {
            const Testing::LogWatch log;
            // The warning goes to the watch and the echo to standard error, so each path is
            // checked for the same escaping.
            Log::Warning(raw);
            EXPECT_THAT(log.Lines(), testing::ElementsAre(escaped));
            Log::Echo(raw);
        }
        dup2(kept, STDERR_FILENO);
        close(kept);
        // One more than the escaped text, for the newline that ends the line.
        std::string said(escaped.size() + 1, '\0');
        std::rewind(terminal);
        said.resize(std::fread(said.data(), 1, said.size(), terminal));
        std::fclose(terminal);
        EXPECT_EQ(said, escaped + '\n');
    }
}

TEST(Log, AnExcerptStaysWithinItsBytesOnceEscaped) {
    // An escaped byte takes four characters, so two fit in 10 and a third would need 12. The count
    // in brackets is of the raw bytes, and the note itself is not held to the limit.
    EXPECT_EQ(Log::Excerpt(std::string(1000, '\xff'), 10), R"(\xFF\xFF... (1000 bytes in all))");
    // After "ab" the three-byte character would end at byte 5, past the limit of 4, so it is left
    // out whole. The total is 2 + 3 + 20 = 25.
    EXPECT_EQ(Log::Excerpt("ab\xe2\x82\xac" + std::string(20, 'x'), 4), "ab... (25 bytes in all)");
    // Exactly four characters once escaped, so nothing is cut and no note is added.
    EXPECT_EQ(Log::Excerpt("\xff", 4), R"(\xFF)");
}

TEST(Log, AnErrorLineThatNoWatchHearsFailsTheTest) {
    // Comes before the watch exists, so the error is unheard, and the macro turns the expected
    // test failure into a pass.
    EXPECT_NONFATAL_FAILURE(Log::Error("lost"), "Unexpected error line: lost");
    Testing::LogWatch log;
    Log::Error("heard");
    EXPECT_EQ(log.TakeErrors("heard"), 1);
}

} // namespace
} // namespace Host
