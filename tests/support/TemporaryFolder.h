/*
 * Creates a uniquely named folder and removes it with its contents at the end of its life. Copying
 * is disabled, since two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the X's in place, so afterwards the string holds the real path.
        std::string name = std::filesystem::temp_directory_path() / "brasswick-test-XXXXXX";
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("Cannot make " + name);
        }
        _path = name;
    }
    ~TemporaryFolder() { remove_all(_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Testing
