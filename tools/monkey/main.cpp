/*
 * Parses the options, lets one seeded monkey play for the wanted game time, and turns an exception
 * into a failing exit status, printing the seed so that the run can be repeated.
 */
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    unsigned seed = 1;
    float minutes = 10;
    bool isVerbose = false;
    std::filesystem::path picture;
    CLI::App app("Plays the whole game at random, and fails on an error line or a dead end.");
    app.add_option("--seed", seed, "The same seed plays the same game");
    app.add_option("--minutes", minutes, "Of game time");
    app.add_option("--picture", picture, "Where to save the screen, as a PNG, if it fails");
    app.add_flag("--verbose", isVerbose, "Print every action and the game's log");
    CLI11_PARSE(app, argc, argv);

    // Built outside the try block, because the handler still asks it for its Seconds().
    Testing::Monkey monkey(seed, isVerbose);
    try {
        // Play counts in seconds, so 10 minutes become 600.
        monkey.Play(minutes * 60);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Seed {} failed after {:.2f} s: {}\n", seed, monkey.Seconds(), error.what());
        if (!picture.empty()) {
            Host::Pilot::SavePicture(picture);
        }
        return EXIT_FAILURE;
    }
    fmt::print("Seed {} played {:.0f} s: {}\n", seed, monkey.Seconds(), fmt::join(monkey.Visited(), " "));
}
