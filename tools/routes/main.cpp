#include "game/content/world/World.h"
#include "host/core/Errors.h"
#include "routes/Search.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace Testing;

bool StillWins(int number) try {
    LevelRig rig(number - 1);
    const bool isUnhurt = std::ranges::none_of(LoadRoute(number), [&](Beat beat) {
        beat.Play(rig);
        return IsHurt(rig);
    });
    return isUnhurt && IsProven(rig);
} catch (const Host::FileError&) {
    return false;
}

bool Prove(int number, unsigned seed, int trials) {
    if (StillWins(number)) {
        fmt::print("{:02}: the recorded route still wins\n", number);
        return true;
    }
    Routes::Search search(number, seed);
    const std::optional<Route> route = search.Run(trials);
    if (!route) {
        fmt::print("{:02}: no route; the best try ended at ({:.1f}, {:.1f})\n", number, search.Furthest().x,
                   search.Furthest().y);
        return false;
    }
    SaveRoute(number, *route);
    fmt::print("{:02}: recorded a route of {:.1f} s\n", number, static_cast<float>(route->size()) * Beat::Seconds);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int number = 0;
    unsigned seed = 1;
    int trials = 8000;
    CLI::App app("Records a winning route through a level, unless the recorded one still wins.");
    app.add_option("level", number, "The level's number")->required()->check(CLI::Range(1, App::Content::LevelCount));
    app.add_option("--seed", seed, "Another seed tries other moves");
    app.add_option("--trials", trials, "How many moves to try before giving up");
    CLI11_PARSE(app, argc, argv);

    try {
        return Prove(number, seed, trials) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{:02}: {}\n", number, error.what());
        return EXIT_FAILURE;
    }
}
