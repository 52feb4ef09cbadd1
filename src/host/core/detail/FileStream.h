#pragma once

#include <SDL_rwops.h>

#include <filesystem>

namespace Host {

/// The file as a stream for SDL's loaders, opened as `OpenFile` opens it; the loader that is given it closes it.
/// Raises a `FileError`.
SDL_RWops* OpenFileStream(const std::filesystem::path& path);

} // namespace Host
