#include "host/core/LogFile.h"

#include "host/core/Log.h"

namespace Host {

LogFile::LogFile(std::filesystem::path path) : _path(std::move(path)), _stream(_path, std::ios::app) {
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
        _stream.close();
        std::error_code ignored;
        rename(_path, _path.string() + ".old", ignored);
        _stream.open(_path, std::ios::trunc);
        _size = 0;
    }
    // A disk that refused the last line may take this one.
    _stream.clear();
    _stream << line << '\n';
    _size += line.size() + 1;
}

} // namespace Host
