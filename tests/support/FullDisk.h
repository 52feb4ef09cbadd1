#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it lives, this process can write to no file.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_normal);
        const rlimit full{0, _normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_normal); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _normal{};
};

} // namespace Testing
