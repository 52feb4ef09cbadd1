#include "host/core/Files.h"

#include "host/core/Errors.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Host {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool WriteDurably(const std::filesystem::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string content;
    std::array<char, 16384> buffer{};
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        content.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), file.get()));
    }
    if (!file || std::ferror(file.get())) {
        throw FileError(path.string(), std::strerror(errno));
    }
    return content;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path draft = path.string() + ".new";
    if (!WriteDurably(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        throw FileError(path.string(), std::strerror(reason));
    }
}

} // namespace Host
