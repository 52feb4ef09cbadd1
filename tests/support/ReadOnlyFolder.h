#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Testing {

/// While it lives, this process can read the folder but write nothing in it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        SetModes(0555);
        // Modes mean nothing to the superuser.
        EXPECT_TRUE(_user != 0 || seteuid(Nobody) == 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(_user), 0);
        SetModes(0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t Nobody = 65534;

    void SetModes(mode_t mode) const {
        chmod(_folder.c_str(), mode);
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            chmod(entry.path().c_str(), mode);
        }
    }

    std::filesystem::path _folder;
    uid_t _user = geteuid();
};

} // namespace Testing
