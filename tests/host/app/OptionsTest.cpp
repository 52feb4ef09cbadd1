/*
 * Feeds command lines to Options::Parse, which yields either the options or an exit code. The
 * tests cover a full set of options, the default save folder under different values of HOME, and
 * bad input that must give one line of complaint and a nonzero code.
 */
#include "host/app/Options.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

// Puts the program name in front, since argument zero is not an option. The words are taken by
// value, so the caller's list stays as it was.
std::variant<Options, int> Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "brasswick");
    return Options::Parse(static_cast<int>(words.size()), words.data());
}

TEST(OptionsTest, ReadsEveryOption) {
    const auto options = std::get<Options>(
        Parse({"--data-dir", "my saves", "--size", "800x600", "--seed", "7", "--fullscreen", "--dev"}));
    EXPECT_EQ(options.data, "my saves");
    EXPECT_EQ(std::tuple(options.width, options.height, options.seed), std::tuple(800, 600, 7U));
    EXPECT_TRUE(options.isFullscreen && options.isDevelopment);
}

TEST(OptionsTest, TheSaveIsNeverUnderTheWorkingFolder) {
    // Copied into a string, because the pointer from getenv may not survive the changes to the
    // environment below.
    const std::string home = std::getenv("HOME");
    // Leaves HOME to decide the folder.
    unsetenv("XDG_DATA_HOME");
    // The null pointer stands for an unset HOME, next to an empty and a relative one. In each case
    // the path must still be absolute.
    for (const char* value : {static_cast<const char*>(nullptr), "", "saves"}) {
        if (value) {
            setenv("HOME", value, 1);
        } else {
            unsetenv("HOME");
        }
        const auto options = std::get<Options>(Parse({}));
        EXPECT_TRUE(options.data.is_absolute()) << options.data;
    }
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(std::get<Options>(Parse({})).data, std::filesystem::path(home) / ".local/share/brasswick");
}

TEST(OptionsTest, ABadOptionGetsOneLineThatNamesItAndWhereToLookAndAFailingCode) {
    // The first word of each case is the option that the complaint must name. The last size has a
    // width of 99999999999, beyond what a 32-bit int holds.
    const std::vector<std::vector<const char*>> cases{
        {"--size", "800"},  {"--size", "800x600x"}, {"--size", "0x0"}, {"--size", "99999999999x600"},
        {"--seed", "many"}, {"--data-dir"},         {"--cheat"},
    };
    for (const auto& words : cases) {
        testing::internal::CaptureStderr();
        const auto result = Parse(words);
        const std::string complaint = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(std::holds_alternative<int>(result)) << words.back();
        EXPECT_NE(std::get<int>(result), 0);
        EXPECT_THAT(complaint, testing::HasSubstr(words.front()));
        EXPECT_THAT(complaint, testing::HasSubstr("--help"));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

} // namespace
} // namespace Host
