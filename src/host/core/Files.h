#pragma once

#include <filesystem>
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

/// Raises a `FileError`.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a file so that it is either whole and new or whole and old. Raises a `FileError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace Host
