#include "host/core/LogFile.h"

#include "host/core/Errors.h"
#include "host/core/Log.h"

namespace Host {

LogFile::LogFile(std::filesystem::path path) : _path(std::move(path)), _file(OpenFile(_path, FileUse::Append)) {
    std::error_code error;
    const std::uintmax_t size = file_size(_path, error);
    _size = error ? 0 : size;
}

void LogFile::Append(std::string_view whole) {
    // Room for the note of the whole's length, and the line's end.
    constexpr std::size_t MostLineBytes = MostBytes - 64;
    std::string excerpt;
    const std::string_view line =
        whole.size() <= MostLineBytes ? whole : (excerpt = Log::Excerpt(whole, MostLineBytes));
    if (_size + line.size() >= MostBytes) {
        _file.reset();
        std::error_code ignored;
        rename(_path, _path.string() + ".old", ignored);
        try {
            _file = OpenFile(_path, FileUse::Write);
        } catch (const FileError&) {
            // Something put in its place since the start; its lines are lost as a refusing disk loses them.
        }
        _size = 0;
    }
    if (!_file) {
        return;
    }
    // A disk that refused the last line may take this one.
    std::clearerr(_file.get());
    std::fwrite(line.data(), 1, line.size(), _file.get());
    std::fputc('\n', _file.get());
    _size += line.size() + 1;
}

void LogFile::Flush() {
    if (_file) {
        std::fflush(_file.get());
    }
}

} // namespace Host
