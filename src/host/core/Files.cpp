/*
 * Opens, reads and replaces files through one gate, `OpenFile`, which lets only regular files
 * pass. It opens without blocking, checks what the descriptor holds, and then wraps it in a
 * stream. `ReadFile` and `ReplaceFile` turn a failed step into a `FileError` worded from `errno`,
 * so that value has to outlive the clean-up calls.
 */
#include "host/core/Files.h"

#include "host/core/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Host {
namespace {

int FlagsOf(FileUse use) {
    switch (use) {
    case FileUse::Read: return O_RDONLY;
    case FileUse::Write: return O_WRONLY | O_CREAT | O_TRUNC;
    case FileUse::Append: return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

const char* ModeOf(FileUse use) {
    switch (use) {
    case FileUse::Read: return "rb";
    case FileUse::Write: return "wb";
    case FileUse::Append: return "ab";
    }
    return "rb";
}

std::string_view KindOf(mode_t mode) {
    return S_ISDIR(mode)                    ? "a folder"
           : S_ISFIFO(mode)                 ? "a named pipe"
           : S_ISSOCK(mode)                 ? "a socket"
           : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                            : "not a regular file";
}

[[noreturn]] void RefuseAsNoFile(const std::filesystem::path& path, mode_t mode) {
    throw FileError(path.string(),
                    fmt::format("this is {}, where a file should be. Move it out of the way.", KindOf(mode)));
}

// The order matters: `fflush` hands the stream's buffer to the kernel, and `fsync` then sends it
// on to the disk. Empty content skips `fwrite`, whose count of 0 would look like a failure.
bool WriteDurably(const std::filesystem::path& path, std::string_view content) {
    const FilePointer file = OpenFile(path, FileUse::Write);
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

FilePointer OpenFile(const std::filesystem::path& path, FileUse use) {
    // Without waiting, a pipe opens for reading at once, and for writing fails with ENXIO while nobody reads it.
    const int descriptor = open(path.c_str(), FlagsOf(use) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    struct stat status{};
    if (descriptor < 0) {
        const int reason = errno;
        if ((reason == ENXIO || reason == EISDIR) && stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            RefuseAsNoFile(path, status.st_mode);
        }
        // `stat` may have changed `errno`, which the caller reads when it gets null.
        errno = reason;
        return {nullptr, &std::fclose};
    }
    // Asks about the descriptor, not the path, so the answer holds for the very thing that was
    // opened.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        RefuseAsNoFile(path, status.st_mode);
    }
    // Reads and writes of a regular file wait for the disk as they always do.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    FilePointer file(fdopen(descriptor, ModeOf(use)), &std::fclose);
    if (!file) {
        // Without a stream nothing owns the descriptor, so it is closed here.
        const int reason = errno;
        close(descriptor);
        errno = reason;
    }
    return file;
}

std::string ReadFile(const std::filesystem::path& path) {
    const FilePointer file = OpenFile(path, FileUse::Read);
    std::string content;
    std::array<char, 16384> buffer{};
    // A file of exactly 16384 bytes takes a second read, which returns 0 and sets the end flag.
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        content.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), file.get()));
    }
    if (!file || std::ferror(file.get())) {
        throw FileError(path.string(), std::strerror(errno));
    }
    return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    // The draft lies in the target's own folder, as "save.new" beside "save", because `rename`
    // replaces a file in one step only within one file system.
    const std::filesystem::path draft = path.string() + ".new";
    if (!WriteDurably(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        throw FileError(path.string(), std::strerror(reason));
    }
}

} // namespace Host
