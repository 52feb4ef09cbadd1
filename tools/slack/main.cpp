// Replays each level's route with the keys pressed and let go a little early or late, and counts the wins. With
// --check it fails when a level wins fewer than it must; CI runs it so, on the release build, where twenty replays
// of all forty levels take a minute of one core rather than the better part of an hour under the sanitizers.
#include "game/content/world/World.h"
#include "levels/Slack.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <numeric>

int main(int argc, char** argv) {
    std::vector<int> levels;
    int tries = Testing::SlackTries;
    bool check = false;
    CLI::App app("Counts how often the recorded routes still win when their keys are mistimed.");
    app.add_option("levels", levels, "The levels' numbers; all of them if none")
        ->check(CLI::Range(1, App::Content::LevelCount));
    app.add_option("--tries", tries, "Replays of each level")->check(CLI::PositiveNumber);
    app.add_flag("--check", check, "Fail when a level wins fewer than it must of the usual number of replays");
    CLI11_PARSE(app, argc, argv);
    if (levels.empty()) {
        levels.resize(App::Content::LevelCount);
        std::iota(levels.begin(), levels.end(), 1);
    }

    if (check && tries != Testing::SlackTries) {
        fmt::print(stderr, "--check counts {} replays of each level\n", Testing::SlackTries);
        return EXIT_FAILURE;
    }

    try {
        bool isShort = false;
        for (const int level : levels) {
            const int wins = Testing::CountWins(level, tries);
            if (!check) {
                fmt::print("{:02} {} of {}\n", level, wins, tries);
            } else if (const int least = Testing::LeastWins(level); wins < least) {
                fmt::print("{:02} {} of {}, but it must win {}: docs/levels.md tells how to find a route\n", level,
                           wins, tries, least);
                isShort = true;
            } else {
                fmt::print("{:02} {} of {}, at least {}\n", level, wins, tries, least);
            }
        }
        return isShort ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
