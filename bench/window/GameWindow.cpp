// Measures the whole game in a real window. bench/window/run sets its figures beside a bare window's.

#include "Measures.h"
#include "game/app/Game.h"
#include "game/content/world/World.h"
#include "game/ui/scenes/Navigation.h"
#include "host/render/Camera.h"
#include "host/render/Display.h"
#include "host/scene/Resources.h"
#include "host/scene/SceneTree.h"
#include "levels/Route.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Bench {
namespace {

using namespace App;

// Divides pixel counts, so that 1,843,200 drawn pixels read as 2.00 screens.
constexpr float ScreenPixels = 1280 * 720;

/// The game of a player who is past the tutorial. Levels are numbered from 1, as their files are.
class Session : public Host::Pilot {
public:
    Session() : Pilot(App::Install, {}) {
        // The constructor returns only once a level view exists, which the other methods rely on
        // when they use View() without a check.
        Await([] { return View() != nullptr; });
        Inject<ITutorialManager>()->SetHowToPlayComplete(true);
        Inject<ITutorialManager>()->SetSelectGunComplete(true);
        RunSeconds(1);
    }

    // Looked up afresh on each call, because loading a level replaces the view; null while the
    // scene has none.
    static LevelView* View() { return Shared<Host::SceneTree>().Scene().FindBelow<LevelView>(); }

    /// The milliseconds from the end of the fade to the level's first picture.
    double Load(int number) {
        // Tells the fade from the load: as long as the old view lives, frames are run but not
        // counted.
        const Handle<LevelView> old = View();
        // Scenes are numbered from 0, so level 1 is scene 0.
        const Task<> loading = LoadLevelScene(number - 1);
        double milliseconds = 0;
        // The old handle is tested first, so the new view is asked for its hero only after the old
        // view has gone.
        for (int frames = 0; old || !View()->CharacterManager().GetCharacter(); ++frames) {
            if (frames > 600) {
                throw Host::Error("The level does not load");
            }
            const double frame = Milliseconds([this] { RunFrames(); });
            // Tested after the frame has run, so the frame in which the old view goes is counted.
            // With frames of 16, 16 and 40 ms and the view gone in the third, the sum starts at
            // 40.
            milliseconds += old ? 0 : frame;
        }
        // The hero can appear before the task is done. The rest is waited for, so that the next
        // step finds a finished load, but it is not timed.
        Await([&loading] { return loading.IsDone(); });
        return milliseconds;
    }

    /// Gets past the dialog before a level.
    void Begin() {
        RunSeconds(0.5f);
        // Not each level opens with the dialog, so a missing button is passed over.
        if (Find("Play")) {
            Tap("Play");
        }
        Await([] { return !View()->IsPaused(); });
    }

private:
    void Await(const std::function<bool()>& condition) {
        if (!RunUntil(condition)) {
            throw Host::Error("The game is stuck");
        }
    }
};

void ShowFirstPicture() {
    Host::Pilot pilot(App::Install, {});
    pilot.RunFrames();
    fmt::print("splash\n");
    std::fflush(stdout);
}

/// How often a track turns round in one frame and back again in the next.
int CountJitters(const std::vector<float>& track) {
    int jitters = 0;
    // Three steps need four positions, so the first frame that can be judged is number 3.
    for (std::size_t frame = 3; frame < track.size(); ++frame) {
        const auto step = [&](std::size_t ago) { return track[frame - ago] - track[frame - ago - 1]; };
        // Both neighbouring pairs of steps must change sign. The track 0, 1, 0, 1 has steps of +1,
        // -1 and +1 and counts once; a single turn such as 0, 1, 2, 1 does not count, nor does a
        // step of zero.
        jitters += step(0) * step(1) < 0 && step(1) * step(2) < 0 ? 1 : 0;
    }
    return jitters;
}

/// Plays a level's recorded route, shielded, until the level ends or the keys do.
void Play(int number) {
    Session session;
    session.Load(number);
    session.Begin();
    LevelView& view = *Session::View();
    // The shield is given the level's whole remaining time, so that hits do not cut the route
    // short.
    view.CharacterManager().EnableInvincible(view.RemainingTime());
    const std::size_t entities = view.EntityManager().Entities().size();
    std::vector<double> frames;
    std::vector<double> own;
    std::vector<float> cameraX;
    std::vector<float> cameraY;
    Host::Painter::Statistics most;
    for (const Testing::Beat beat : Testing::LoadRoute(number)) {
        beat.SetKeys();
        for (int frame = 0; frame < Testing::Beat::Frames; ++frame) {
            double ownTime = 0;
            // Two clocks run over the same frame: the outer one includes waiting, for instance for
            // the display, and the inner one counts only this thread's work.
            const double time = Milliseconds([&] { ownTime = OwnMilliseconds([&] { session.RunFrames(); }); });
            // The frame that pauses or ends the level is left out of the figures. This leaves only
            // the current beat; after a pause the next beat is still tried, while an ended level
            // also leaves the outer loop below.
            if (view.IsPaused() || view.GetState() != LevelView::State::Playing) {
                break;
            }
            frames.push_back(time);
            own.push_back(ownTime);
            cameraX.push_back(Host::Camera::Main()->View().x);
            cameraY.push_back(Host::Camera::Main()->View().y);
            const auto drawn = Shared<Host::Display>().LastStatistics();
            // The two maxima are kept apart, so they may come from different frames.
            most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.pixels, drawn.pixels)};
        }
        if (view.GetState() != LevelView::State::Playing) {
            break;
        }
    }
    Testing::Beat().SetKeys();
    const double median = Quantile(frames, 0.5);
    fmt::print("level {}: {} entities, {} frames\n", number, entities, frames.size());
    fmt::print("  frame: median {:.1f} ms, 99% {:.1f} ms, longest {:.1f} ms, {} over twice the median\n", median,
               Quantile(frames, 0.99), Quantile(frames, 1),
               std::ranges::count_if(frames, [median](double time) { return time > 2 * median; }));
    fmt::print("  main thread: median {:.1f} ms, longest {:.1f} ms\n", Quantile(own, 0.5), Quantile(own, 1));
    fmt::print("  camera: {} jitters\n", CountJitters(cameraX) + CountJitters(cameraY));
    fmt::print("  at most {} draw calls and {:.2f} screens of pixels; peak memory {:.0f} MiB\n", most.drawCalls,
               most.pixels / ScreenPixels, PeakMebibytes());
}

// Loads one level after another in a single session, and sorts the times by whether the backdrop's
// source changed, which marks a move into another world.
void LoadMany(int count) {
    Session session;
    const auto backdrop = [] { return Session::View()->GetLevelConfig().bg.front().GetSource(); };
    std::vector<double> sameWorld;
    std::vector<double> newWorld;
    for (int load = 1; load <= count; ++load) {
        // Must be read before the load, which replaces the view that it comes from.
        const auto before = backdrop();
        // Load 1 opens level 2, and the load whose number equals the level count wraps round to
        // level 1.
        const double time = session.Load(load % Content::LevelCount + 1);
        (backdrop() == before ? sameWorld : newWorld).push_back(time);
        // Memory is printed along the way, so that growth from load to load can be seen.
        if (load % 20 == 0) {
            fmt::print("after {} loads: {:.0f} MiB, peak {:.0f} MiB\n", load, ResidentMebibytes(), PeakMebibytes());
        }
    }
    for (const auto& [name, times] : {std::pair{"in one world", sameWorld}, std::pair{"into another", newWorld}}) {
        fmt::print("{} loads {}: median {:.0f} ms, longest {:.0f} ms\n", times.size(), name, Quantile(times, 0.5),
                   Quantile(times, 1));
    }
}

/// A level's map laid end to end, with the hero in the first copy.
Host::TiledMap Lengthened(int number, int copies) {
    auto map = Host::TiledMap::Load(fmt::format("levels/{:02}.tmx", number));
    int width = 0;
    for (const Host::TileLayer& layer : map.layers) {
        // The widest layer sets the width for all, so that the copies of each layer stay in line.
        // The bound is inclusive, hence the 1.
        width = std::max(width, layer.GetBounds().maxX + 1);
    }
    for (Host::TileLayer& layer : map.layers) {
        for (int y = 0; y <= layer.GetBounds().maxY; ++y) {
            // Starts behind the original, which stays as it is. With a width of 50 and 3 copies,
            // columns 50 to 149 are filled, and column 120 repeats column 20; with 1 copy nothing
            // is written.
            for (int x = width; x < width * copies; ++x) {
                const std::uint32_t word = layer.Word(x % width, y);
                // A spawn tile in a later copy is skipped, which leaves the hero's only one in the
                // first.
                if (Host::Tile::FromWord(word).id != static_cast<int>(TileType::CharacterSpawn)) {
                    layer.SetWord(x, y, word);
                }
            }
        }
    }
    return map;
}

/// Draws the start of a level, standing still, at its own length and at ten times that.
void CompareLengths(int number) {
    Session session;
    const auto levelMap = Shared<Host::Resources>().Load<LevelMap>(LevelMap::Path);
    for (const int copies : {1, 10}) {
        // The list now holds just this map, so the load of level 1 below, which asks for index 0,
        // gets it whatever the number. The map moves into the closure and is read when the game
        // asks for the level.
        levelMap->levelConfigs = {[map = Lengthened(number, copies)] { return Content::ReadLevel(map); }};
        session.Load(1);
        std::vector<double> times(300);
        std::ranges::generate(times, [] {
            double time = 0;
            Shared<Host::Display>().Present([&time](Host::Painter& painter) {
                // Only the camera's drawing is timed, by this thread's processor time; what
                // Present does around the callback stays out of the figure.
                time = OwnMilliseconds([&painter] { Host::Camera::Main()->Draw(painter); });
            });
            return time;
        });
        const auto drawn = Shared<Host::Display>().LastStatistics();
        fmt::print("{} cells long: {:.2f} ms to choose and batch, {} draw calls, {:.2f} screens of pixels\n",
                   Session::View()->MapManager().Width(), Quantile(times, 0.5), drawn.drawCalls,
                   drawn.pixels / ScreenPixels);
    }
}

} // namespace
} // namespace Bench

// Each measurement is a subcommand whose callback does the work, and exactly one must be given.
int main(int argc, char** argv) {
    using namespace Bench;
    CLI::App parser("Measures the game in a window");
    parser.require_subcommand(1);
    std::vector<int> levels;
    const auto withLevels = [&levels](CLI::App* command) {
        // Levels outside 1 to the level count are refused while parsing, before a window opens.
        command->add_option("levels", levels)->required()->check(CLI::Range(1, Content::LevelCount));
        return command;
    };
    parser.add_subcommand("start", "End after the first picture")->callback(ShowFirstPicture);
    parser.add_subcommand("loads", "Load a hundred levels")->callback([] { LoadMany(100); });
    // The callback holds the list by reference because it is still empty here; parsing fills it
    // before the callback runs.
    withLevels(parser.add_subcommand("play", "Play recorded routes"))->callback([&levels] {
        std::ranges::for_each(levels, Play);
    });
    withLevels(parser.add_subcommand("length", "Draw levels ten times as long"))->callback([&levels] {
        std::ranges::for_each(levels, CompareLengths);
    });
    // The callbacks run inside this macro, which turns parse errors and requests for help into an
    // exit code.
    CLI11_PARSE(parser, argc, argv);
}
