#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

namespace Host {

/// How a run is set up.
struct Options {
    /// The options of the command line or, when it asked for help or was wrong and that has been printed,
    /// the code to exit with.
    static std::variant<Options, int> Parse(int argc, const char* const* argv);

    /// Beside the running program: in its source tree, or under the prefix it was installed to.
    static std::filesystem::path FindAssets();

    std::filesystem::path assets = FindAssets();
    std::filesystem::path data;
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 0;
    bool isFullscreen = false;
    bool isDevelopment = false;
    /// No window, no sound, no log file and no outside programs.
    bool isHeadless = false;
};

} // namespace Host
