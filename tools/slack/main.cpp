// Replays each level's route with the keys pressed and let go a little early or late, and counts the wins.
#include "game/content/world/World.h"
#include "game/levels/Slack.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <numeric>

int main(int argc, char** argv) {
    std::vector<int> levels;
    int tries = 20;
    CLI::App app("Counts how often the recorded routes still win when their keys are mistimed.");
    app.add_option("levels", levels, "The levels' numbers; all of them if none")
        ->check(CLI::Range(1, App::Content::LevelCount));
    app.add_option("--tries", tries, "Replays of each level")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    if (levels.empty()) {
        levels.resize(App::Content::LevelCount);
        std::iota(levels.begin(), levels.end(), 1);
    }

    try {
        for (const int level : levels) {
            fmt::print("{:02} {} of {}\n", level, Testing::CountWins(level, tries), tries);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
