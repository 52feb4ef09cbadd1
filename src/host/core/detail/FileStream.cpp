/*
 * Opens a file and wraps it as an SDL stream, turning a failure of either step into a `FileError`.
 */
#include "host/core/detail/FileStream.h"

#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <SDL_error.h>

#include <cerrno>
#include <cstring>

namespace Host {

SDL_RWops* OpenFileStream(const std::filesystem::path& path) {
    FilePointer file = OpenFile(path, FileUse::Read);
    if (!file) {
        throw FileError(path.string(), std::strerror(errno));
    }
    SDL_RWops* stream = SDL_RWFromFP(file.get(), SDL_TRUE);
    // Without a stream, `file` still owns the handle, so the throw closes it.
    if (!stream) {
        throw FileError(path.string(), SDL_GetError());
    }
    // The stream closes it now.
    static_cast<void>(file.release());
    return stream;
}

} // namespace Host
