/*
 * Runs the game with start conditions it must refuse and checks the exit code, the terminal line
 * and the message window for each. A table pairs each mishap with a callable that sets it up and
 * calls RunGame. One loop drives the table, catching standard error in a temporary file and window
 * messages in a vector. The callables refer to folders and pipes made at the top of the test, so
 * these must outlive the loop.
 */
#include "host/app/MainLoop.h"

#include "host/core/Files.h"
#include "host/storage/KeyValueStore.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace Host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Keeps what is written on standard error while it lives.
class StandardErrorKept {
public:
    // Text still buffered from earlier is flushed first, so it goes to the real standard error and
    // not into the file.
    StandardErrorKept() : _file(std::tmpfile()), _kept(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(_file), STDERR_FILENO);
    }
    ~StandardErrorKept() {
        Restore();
        std::fclose(_file);
    }
    StandardErrorKept(const StandardErrorKept&) = delete;
    StandardErrorKept& operator=(const StandardErrorKept&) = delete;

    // Puts standard error back, then reads the file. The redirected descriptor shares its offset
    // with the file, so the position ftell reports is the number of bytes written. Later output is
    // no longer caught.
    std::string Text() {
        Restore();
        std::string text(static_cast<std::size_t>(std::ftell(_file)), '\0');
        std::rewind(_file);
        text.resize(std::fread(text.data(), 1, text.size(), _file));
        return text;
    }

private:
    // Flushes before switching back, so that buffered text still lands in the file. Setting the
    // descriptor to -1 makes a second call do nothing, which lets the destructor follow Text().
    void Restore() {
        if (_kept >= 0) {
            std::fflush(stderr);
            dup2(_kept, STDERR_FILENO);
            close(_kept);
            _kept = -1;
        }
    }

    std::FILE* _file;
    int _kept;
};

/// A start that is refused, what it says, and whether a message window can show it.
struct Refusal {
    const char* mishap;
    // Receives the common options and the window callback, applies its own mishap and returns the
    // exit code of RunGame.
    std::function<int(const Options&, const MessageWindow&)> start;
    const char* reason;
    bool hasWindow;
};

TEST(RunGame, SaysWhyAStartIsRefusedOnTheTerminalAndInAMessageWindowWhereThereIsADisplay) {
    const Testing::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path brokenAssets = folder.Path() / "assets";
    fs::create_directories(data);
    fs::create_directories(brokenAssets);
    // The JSON breaks off after the key, so it cannot be parsed. The temporary stream closes at
    // the end of the statement, which puts the text on disk before any case runs.
    std::ofstream(brokenAssets / "settings.json") << R"({"reachability": )";
    // Each of which would keep the game waiting for a partner for good, opened as a file.
    const fs::path pipedData = folder.Path() / "piped-data";
    const fs::path pipedAssets = folder.Path() / "piped-assets";
    fs::create_directories(pipedData);
    fs::create_directories(pipedAssets);
    ASSERT_EQ(mkfifo((pipedData / "brasswick.log").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((pipedAssets / "settings.json").c_str(), 0600), 0);
    const std::vector<Refusal> refusals{
        {"a second copy",
         [&](const Options& options, const MessageWindow& window) {
             // Holds the data folder until RunGame has returned, so the game meets a store already
             // in use.
             const KeyValueStore first(data);
             return RunGame(options, {}, window);
         },
         "Another copy of the game is already using", true},
        {"unreadable settings",
         [&](Options options, const MessageWindow& window) {
             // The options arrive by value here, so the changed folder stays within this case.
             options.assets = brokenAssets;
             return RunGame(options, {}, window);
         },
         "settings.json", true},
        {"a pipe for the log",
         [&](Options options, const MessageWindow& window) {
             options.data = pipedData;
             return RunGame(options, {}, window);
         },
         "brasswick.log: this is a named pipe, where a file should be", true},
        {"a pipe for the settings",
         [&](Options options, const MessageWindow& window) {
             options.assets = pipedAssets;
             return RunGame(options, {}, window);
         },
         "settings.json: this is a named pipe, where a file should be", true},
        {"no display",
         [&](const Options& options, const MessageWindow& window) {
             // A driver that does not exist, so that no window can open here whatever the machine has.
             setenv("SDL_VIDEODRIVER", "none", 1);
             const int code = RunGame(options, {}, window);
             // The variable belongs to the whole process and would otherwise reach whatever opens
             // a window later.
             unsetenv("SDL_VIDEODRIVER");
             return code;
         },
         "There is no display", false},
    };
    for (const Refusal& refusal : refusals) {
        // A fresh vector and a fresh capture for each refusal keep one case's messages out of the
        // next.
        std::vector<std::string> windows;
        StandardErrorKept standardError;
        const int code = refusal.start({.data = data, .width = 320, .height = 180},
                                       [&windows](const std::string& message) { windows.push_back(message); });
        // Taken before the expectations, so the real standard error is back by the time they run.
        const std::string said = standardError.Text();
        EXPECT_EQ(code, EXIT_FAILURE) << refusal.mishap;
        EXPECT_THAT(said, testing::AllOf(testing::StartsWith("brasswick: "), HasSubstr(refusal.reason)))
            << refusal.mishap;
        // With a window, exactly one message is expected, and it holds the same reason as the
        // terminal. Without a display the callback must not be called at all.
        if (refusal.hasWindow) {
            EXPECT_THAT(windows, testing::ElementsAre(HasSubstr(refusal.reason))) << refusal.mishap;
        } else {
            EXPECT_THAT(windows, testing::IsEmpty()) << refusal.mishap;
        }
    }
}

} // namespace
} // namespace Host
