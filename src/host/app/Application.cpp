#include "host/app/Application.h"

#include "host/async/Timers.h"
#include "host/audio/AudioClip.h"
#include "host/core/Clock.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/Random.h"
#include "host/device/Device.h"
#include "host/device/Screen.h"
#include "host/device/Settings.h"
#include "host/render/Display.h"
#include "host/render/FollowCamera.h"
#include "host/scene/SceneTree.h"
#include "host/sdk/LocalSuite.h"
#include "host/sdk/SampleAdSdk.h"
#include "host/skeleton/Skeleton.h"
#include "host/storage/KeyValueStore.h"
#include "host/tween/Tween.h"
#include "host/ui/Canvas.h"
#include "host/ui/PointerRouter.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>

#include <csignal>
#include <ctime>

namespace Host {
namespace {

Reachability ReadReachability() {
    const std::string name = Shared<Settings>().Text("reachability");
    return name == "none"      ? Reachability::NotReachable
           : name == "carrier" ? Reachability::CarrierData
                               : Reachability::LocalNetwork;
}

void OpenUrl(const std::string& url) {
    // SDL starts the desktop's opener directly, with no shell to read the address.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open an address: {}", SDL_GetError()));
    }
}

/// Standard error may be a pipe that nobody reads any more (`brasswick 2>&1 | head`), and a write to it raises
/// SIGPIPE, which would end the game. Caught, the signal only has the write refused, as a full disk refuses it. A
/// program that the game starts gets the signal's default back.
void CatchPipeSignals() {
    std::signal(SIGPIPE, [](int) {});
}

void DrawScreen(Painter& painter) {
    if (Camera* camera = Camera::Main()) {
        camera->Draw(painter);
    }
    for (const Canvas* canvas : Canvas::InOrder()) {
        canvas->Draw(painter);
    }
}

} // namespace

Application::Application(const Options& options)
    : _options(options), _logSink([this](LogLevel level, std::string_view line) { WriteLog(level, line); }) {
    CatchPipeSignals();
    std::filesystem::create_directories(options.data);
    if (!options.isHeadless) {
        _logFile.emplace(options.data / "brasswick.log");
    }
    // The order of making is the reverse of the order of going: the save and the devices outlast all else.
    Context::Emplace<Paths>(Paths{options.assets, options.data});
    try {
        Context::Emplace<KeyValueStore>(options.data);
    } catch (const std::exception& error) {
        // The caller says it on standard error.
        if (_logFile) {
            _logFile->Append(error.what());
        }
        throw;
    }
    Context::Emplace<Random>(options.seed);
    Context::Emplace<Screen>(Screen{.width = options.width, .height = options.height});
    Device& device = Context::Emplace<Device>(Device{
        .reachability = ReadReachability(), .versionName = BRASSWICK_VERSION, .isDevelopment = options.isDevelopment});
    auto& clock = Shared<Clock>();
    auto& audio = Shared<AudioDevice>();
    auto& display = Shared<Display>();
    Shared<SceneTree>().SceneUnloaded.Connect(Shared<SceneTree>().Root(), [&display] { display.TrimTextures(); });
    Context::Emplace<BackEndSuite, LocalSuite>(options.data);
    Context::Emplace<AdSdk, SampleAdSdk>();
    if (!options.isHeadless) {
        device.openUrl = OpenUrl;
        clock.SetUnixTime(std::time(nullptr));
        display.Open("Brasswick", options.isFullscreen);
        audio.Open();
    }
}

Application::~Application() {
    Shared<SceneTree>().Clear();
    FreeAllTasks();
    // Flows may have put up or taken down objects as they unwound.
    Shared<SceneTree>().Clear();
}

void Application::RunFrame(float realSeconds) {
    Shared<Clock>().Advance(realSeconds);
    const float delta = Shared<Clock>().Delta();
    SceneTree& tree = Shared<SceneTree>();

    Shared<Roster<Canvas>>().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
    Shared<PointerRouter>().Route(Shared<Input>());
    tree.RunFrame(delta);
    Shared<Timers>().Update();
    Shared<Tweens>().Update(delta);
    Shared<Roster<Skeleton>>().ForEach([delta](Skeleton& skeleton) {
        if (!skeleton.GetNode().IsFrozenInTree()) {
            Guarded([&] { skeleton.Advance(delta); });
        }
    });
    Shared<Roster<FollowCamera>>().ForEach([delta](FollowCamera& camera) { Guarded([&] { camera.Update(delta); }); });
    tree.DestroyQueued();
    Shared<KeyValueStore>().Commit();
    Shared<Input>().EndFrame();
    Guarded([] { Shared<Display>().Present(DrawScreen); });
    if (_logFile) {
        _logFile->Flush();
    }
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Shared<Input>().ReleaseAll();
        Shared<AudioDevice>().SetSuspended(isPaused);
        Shared<SceneTree>().SendApplicationPause(isPaused);
        Shared<KeyValueStore>().Commit();
    }
}

Bitmap Application::Capture() {
    return Shared<Display>().Capture(DrawScreen);
}

void Application::WriteLog(LogLevel level, std::string_view line) {
    if (_logFile) {
        _logFile->Append(line);
        if (level == LogLevel::Error || _options.isDevelopment) {
            Log::Echo(line);
        }
    }
}

} // namespace Host
