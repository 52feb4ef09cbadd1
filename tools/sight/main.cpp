// Counts, for each level and screen shape, the frames of its route in which the counters and controls hide
// something near the hero, the ground that he is about to land on is not to be seen, a living boss is out of view,
// or an edge of the view moves faster than the framing's pace. With --check it fails when
// any frame does; CI runs it so over every level on the release build, where all forty take about a minute of one
// core.
#include "game/content/world/World.h"
#include "levels/Sight.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <numeric>
#include <string>

int main(int argc, char** argv) {
    using namespace Testing;
    std::vector<int> levels;
    Watching watching;
    CLI::App app("Counts what the counters and controls hide over the recorded routes.");
    app.add_option("levels", levels, "The levels' numbers; all of them if none")
        ->check(CLI::Range(1, App::Content::LevelCount));
    app.add_option("--stride", watching.stride, "Look at one frame in so many")->check(CLI::PositiveNumber);
    app.add_option("--pictures", watching.pictures, "A folder for a picture of each thing hidden");
    bool fades = false;
    app.add_flag("--fades", fades, "Tell, for the frames with a living boss, the share in which each element fades");
    bool check = false;
    app.add_flag("--check", check, "Fail when anything is hidden in any frame; look at every frame");
    CLI11_PARSE(app, argc, argv);
    if (levels.empty()) {
        levels.resize(App::Content::LevelCount);
        std::iota(levels.begin(), levels.end(), 1);
    }
    if (check && watching.stride != 1) {
        fmt::print(stderr, "--check looks at every frame\n");
        return EXIT_FAILURE;
    }
    if (!watching.pictures.empty()) {
        std::filesystem::create_directories(watching.pictures);
    }

    try {
        if (fades) {
            for (const int level : levels) {
                for (const ScreenShape& shape : ScreenShapes) {
                    const Blindness blindness = Watch(level, shape, watching);
                    std::vector<std::string> shares;
                    for (const Blindness::Faded& faded : blindness.fadedWithBoss) {
                        shares.push_back(fmt::format("{} {:.0f}%", faded.element,
                                                     100.0 * faded.frames / std::max(1, blindness.bossFrames)));
                    }
                    fmt::print("{:02} {} {} boss frames: {}\n", level, shape.name, blindness.bossFrames,
                               fmt::join(shares, ", "));
                }
            }
            return EXIT_SUCCESS;
        }
        if (check) {
            // A line a level, and the counts only where something is hidden.
            bool isHidden = false;
            for (const int level : levels) {
                std::vector<std::string> faults;
                float steepest = 0;
                for (const ScreenShape& shape : ScreenShapes) {
                    const Blindness blindness = Watch(level, shape, watching);
                    steepest = std::max(steepest, blindness.steepest);
                    for (std::size_t kind = 0; kind < SightCount; ++kind) {
                        if (const int frames = blindness.frames[kind]; frames > 0) {
                            faults.push_back(fmt::format("{} {} in {} frames", shape.name,
                                                         NameOf(static_cast<Sight>(kind)), frames));
                        }
                    }
                }
                fmt::print("{:02} {}; the view's edges move at most {:.2f} cells a frame\n", level,
                           faults.empty() ? "hides nothing" : fmt::format("{}", fmt::join(faults, ", ")), steepest);
                isHidden = isHidden || !faults.empty();
            }
            if (isHidden) {
                fmt::print(stderr, "Something that the player must see is hidden: docs/levels.md tells how to look\n");
            }
            return isHidden ? EXIT_FAILURE : EXIT_SUCCESS;
        }
        fmt::print("level shape frames");
        for (std::size_t kind = 0; kind < SightCount; ++kind) {
            fmt::print(" {}", NameOf(static_cast<Sight>(kind)));
        }
        fmt::print(" steepest\n");
        std::array<std::array<int, SightCount>, ScreenShapes.size()> sums{};
        for (const int level : levels) {
            for (std::size_t shape = 0; shape < ScreenShapes.size(); ++shape) {
                const Blindness blindness = Watch(level, ScreenShapes[shape], watching);
                fmt::print("{:02} {} {} {} {:.2f}\n", level, ScreenShapes[shape].name, blindness.framesSeen,
                           fmt::join(blindness.frames, " "), blindness.steepest);
                std::ranges::transform(sums[shape], blindness.frames, sums[shape].begin(), std::plus{});
            }
        }
        for (std::size_t shape = 0; shape < ScreenShapes.size(); ++shape) {
            fmt::print("all {} - {}\n", ScreenShapes[shape].name, fmt::join(sums[shape], " "));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
