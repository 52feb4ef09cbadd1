#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Host {

/// The run's two folders: `Shared<Paths>()`.
struct Paths {
    /// What ships with the game. Never written.
    std::filesystem::path assets;
    /// The player's save and logs.
    std::filesystem::path data;
};

enum class FileUse { Read, Write, Append };

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Opens a file as `std::fopen` does, reading it, writing it anew or appending to it, and makes it when it is written
/// and missing. Anything else in its place, such as a named pipe, a device or a folder, is refused at once with a
/// `FileError` that names it: opened as a file, a pipe keeps the game waiting for a partner for good. Null, with
/// `errno` set, where the file cannot be opened.
FilePointer OpenFile(const std::filesystem::path& path, FileUse use);

/// Raises a `FileError`.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a file so that it is either whole and new or whole and old. Raises a `FileError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace Host
