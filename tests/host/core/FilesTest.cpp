/*
 * Checks that OpenFile and ReadFile refuse pipes, folders and devices with a message naming the
 * path, and that regular files open for reading, writing and appending. A missing file is reported
 * in two ways: OpenFile returns null and sets errno, while ReadFile throws.
 */
#include "host/core/Files.h"

#include "support/TemporaryFolder.h"
#include "support/Throws.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Host {
namespace {

namespace fs = std::filesystem;
using Testing::RaisesWith;

// Refusals are tried for each use, because a plain open treats them differently: a folder can be
// opened for reading but not for writing, and a pipe waits for its other end.
constexpr std::array Uses{FileUse::Read, FileUse::Write, FileUse::Append};

TEST(Files, WhatIsNotARegularFileIsRefusedAtOnceByName) {
    const Testing::TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe";
    const fs::path inner = folder.Path() / "inner";
    // Nobody holds the other end, so an ordinary blocking open of this pipe would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    create_directory(inner);
    for (const FileUse use : Uses) {
        EXPECT_THAT([&] { OpenFile(pipe, use); }, RaisesWith(pipe.string() + ": this is a named pipe, where a file"));
        EXPECT_THAT([&] { OpenFile(inner, use); }, RaisesWith(inner.string() + ": this is a folder, where a file"));
    }
    EXPECT_THAT([] { OpenFile("/dev/null", FileUse::Write); }, RaisesWith("/dev/null: this is a device"));
    EXPECT_THAT([&] { ReadFile(pipe); }, RaisesWith("named pipe"));

    // Once someone reads the pipe, it would open for writing.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    for (const FileUse use : Uses) {
        EXPECT_THAT([&] { OpenFile(pipe, use); }, RaisesWith("named pipe"));
    }
    close(reader);
}

TEST(Files, ARegularFileOpensForEachUseAndAMissingOneSaysWhy) {
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "file";
    // The steps share one file and build on each other: "old" is written, "er" is appended to give
    // "older", and the last Write empties the file first, leaving "new".
    for (const auto& [use, written, content] : std::vector<std::tuple<FileUse, std::string, std::string>>{
             {FileUse::Write, "old", "old"}, {FileUse::Append, "er", "older"}, {FileUse::Write, "new", "new"}}) {
        const FilePointer opened = OpenFile(file, use);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(std::fwrite(written.data(), 1, written.size(), opened.get()), written.size());
        // The file is still open when it is read back, so the buffered bytes have to be pushed out
        // first.
        EXPECT_EQ(std::fflush(opened.get()), 0);
        EXPECT_EQ(ReadFile(file), content);
    }
    // Cleared so that ENOENT can only have been set after this point.
    errno = 0;
    EXPECT_EQ(OpenFile(folder.Path() / "missing", FileUse::Read), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_THAT([&] { ReadFile(folder.Path() / "missing"); }, RaisesWith("missing: No such file or directory"));
}

} // namespace
} // namespace Host
