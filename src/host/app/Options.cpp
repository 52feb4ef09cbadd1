/*
 * Turns the command line into the settings of one run and finds the folders for the save and the
 * assets. Parse lets the parser write straight into an Options that already holds the defaults, so
 * an option that is not given keeps its default. The data folder is looked up only after parsing
 * and only if none was given; when there is none to be found, that ends like a wrong option, with
 * a message and exit code 2.
 */
#include "host/app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <random>

namespace Host {
namespace {

namespace fs = std::filesystem;

/// Never under the working folder, which changes from one start to the next.
std::optional<fs::path> UserDataFolder() {
    // An empty or relative value fails the test for a leading slash and counts as unset.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared == '/') {
        return fs::path(shared) / "brasswick";
    }
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        // Asked only when HOME is unset or relative. A user id without an entry gives null, which
        // the next test turns into no folder.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || *home != '/') {
        return std::nullopt;
    }
    return fs::path(home) / ".local/share/brasswick";
}

void ReadSize(const std::string& text, Options& options) {
    std::istringstream stream(text);
    char times = 0;
    const auto isInRange = [](int side) { return side >= 180 && side <= 8192; };
    // "1280x720" leaves the stream at its end and passes. "1280x720p" stops before the p, so the
    // end is not reached and it is refused.
    if (!(stream >> options.width >> times >> options.height) || times != 'x' || !stream.eof() ||
        !isInRange(options.width) || !isInRange(options.height)) {
        throw CLI::ValidationError("--size", "give it as WxH, each from 180 to 8192");
    }
}

} // namespace

std::variant<Options, int> Options::Parse(int argc, const char* const* argv) {
    // Drawn for every run; --seed overwrites it.
    Options options{.seed = std::random_device()()};
    CLI::App parser("Brasswick, a platform shooter", "brasswick");
    parser.set_version_flag("--version", "Brasswick " BRASSWICK_VERSION);
    parser.add_option("--data-dir", options.data, "Where the save and the logs are kept")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](auto& text) { ReadSize(text, options); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    parser.add_option("--seed", options.seed, "Seed the random source")->type_name("N");
    parser.add_flag("--dev", options.isDevelopment, "Log to the terminal and allow the debug console");
    try {
        // Requests for help or the version arrive as exceptions too. Success derives from
        // ParseError, so it has to be caught first, or help would be reported as a mistake.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "brasswick: {}; brasswick --help lists the options\n", error.what());
        return 2;
    }
    if (options.data.empty()) {
        const auto folder = UserDataFolder();
        if (!folder) {
            fmt::print(stderr, "brasswick: there is no home folder to keep the save in; give one with --data-dir\n");
            return 2;
        }
        options.data = *folder;
    }
    return options;
}

fs::path Options::FindAssets() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = (folder / BRASSWICK_INSTALLED_ASSETS).lexically_normal();
    // The build leaves a link of this name beside its programs.
    return fs::is_directory(installed, error) ? installed : folder / "assets";
}

} // namespace Host
