/*
 * Makes sure that a level has a recorded route which also wins often enough when mistimed. The
 * recorded route is tested first, and kept if it passes. Otherwise one search per seed offers a
 * candidate, which is saved and replayed with mistimed keys, and the best of them ends up in the
 * record. The exit status tells whether the slack was reached.
 */
#include "game/content/world/World.h"
#include "host/core/Errors.h"
#include "levels/Slack.h"
#include "routes/Search.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace Testing;

constexpr int SeedsToTry = 12;

bool StillWins(int number) try {
    LevelRig rig(number - 1);
    // Stops at the first hit, so the rig is judged below only after a whole route without one.
    const bool isUnhurt = std::ranges::none_of(LoadRoute(number), [&](Beat beat) {
        beat.Play(rig);
        return IsHurt(rig);
    });
    return isUnhurt && IsProven(rig);
} catch (const Host::FileError&) {
    // A route that cannot be read counts as one that does not win, which leads to a search.
    return false;
}

bool HasSlack(int number) {
    // The single exact replay goes first, as it spares the many mistimed ones when it fails.
    return StillWins(number) && CountWins(number, SlackTries) >= LeastWins(number);
}

/// Searches with one seed after another until a route gives the level's slack, and keeps the best one found.
bool Prove(int number, unsigned seed, int trials) {
    if (HasSlack(number)) {
        fmt::print("{:02}: the recorded route still wins, with slack\n", number);
        return true;
    }
    std::optional<Route> best;
    // Below zero, so that even a route that wins no replay is kept as the best so far.
    int mostWins = -1;
    for (unsigned next = seed; next < seed + SeedsToTry && mostWins < LeastWins(number); ++next) {
        // Its game goes before the replays start theirs.
        const std::optional<Route> route = [&] {
            Routes::Search search(number, next);
            std::optional<Route> found = search.Run(trials);
            if (!found) {
                fmt::print("{:02}: no route with the seed {}; the best try ended at ({:.1f}, {:.1f})\n", number, next,
                           search.Furthest().x, search.Furthest().y);
            }
            return found;
        }();
        if (!route) {
            continue;
        }
        // CountWins is given the level's number and not a route, so the candidate has to be on
        // record before it is counted.
        SaveRoute(number, *route);
        const int wins = CountWins(number, SlackTries);
        fmt::print("{:02}: found a route of {:.1f} s, which {} of {} mistimed replays win\n", number,
                   static_cast<float>(route->size()) * Beat::Seconds, wins, SlackTries);
        if (wins > mostWins) {
            best = route;
            mostWins = wins;
        }
    }
    if (best) {
        // The last candidate saved may be a worse one: after 5, 9 and 7 wins the second is written
        // back. This happens even if the best falls short.
        SaveRoute(number, *best);
    }
    if (mostWins < LeastWins(number)) {
        fmt::print("{:02}: no route gives the slack of {} wins\n", number, LeastWins(number));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int number = 0;
    unsigned seed = 1;
    int trials = 8000;
    CLI::App app("Records a winning route through a level that leaves a player slack, unless the recorded one does.");
    app.add_option("level", number, "The level's number")->required()->check(CLI::Range(1, App::Content::LevelCount));
    app.add_option("--seed", seed, "Another seed tries other moves");
    app.add_option("--trials", trials, "How many moves to try before giving up");
    CLI11_PARSE(app, argc, argv);

    try {
        // An exception, such as for a star out of reach, ends the run without trying further
        // seeds.
        return Prove(number, seed, trials) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{:02}: {}\n", number, error.what());
        return EXIT_FAILURE;
    }
}
