#pragma once

#include "host/core/Files.h"

#include <filesystem>
#include <string_view>

namespace Host {

/// A file of lines that is bounded in size: when it is full it becomes NAME.old, and a new one is begun. A line
/// too long for the file by itself keeps only its beginning. A disk that refuses the lines loses them and stops
/// nothing.
class LogFile {
public:
    static constexpr std::uintmax_t MostBytes = 1 << 20;

    /// Raises a `FileError` for anything in the file's place that is not a regular file.
    explicit LogFile(std::filesystem::path path);

    void Append(std::string_view line);
    void Flush();

private:
    std::filesystem::path _path;
    FilePointer _file;
    std::uintmax_t _size = 0;
};

} // namespace Host
