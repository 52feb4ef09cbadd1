/*
 * Feeds SDL's events into the game, paces its frames and turns a failed start into a message and
 * an exit code. RunGame builds the Application, runs the install step and enters RunMainLoop. Each
 * turn there drains the event queue first, then either waits while the application is paused or
 * runs one frame. Signals and SDL_QUIT end the loop through one shared flag, which it reads
 * between turns, so a frame that has begun is finished.
 */
#include "host/app/MainLoop.h"

#include "host/core/Clock.h"
#include "host/core/Log.h"
#include "host/device/Device.h"
#include "host/device/Screen.h"
#include "host/input/Input.h"
#include "host/render/Display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

namespace Host {
namespace {

using Phase = PointerEvent::Phase;
using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Matched against the key's symbol, which follows the keyboard layout, and not its place on the
// board. A key without an entry has no effect, though the text it types still arrives through
// SDL_TEXTINPUT.
constexpr std::array Keys{
    std::pair{SDLK_LEFT, Key::LeftArrow},
    std::pair{SDLK_RIGHT, Key::RightArrow},
    std::pair{SDLK_UP, Key::UpArrow},
    std::pair{SDLK_SPACE, Key::Space},
    std::pair{SDLK_s, Key::S},
    std::pair{SDLK_ESCAPE, Key::Escape},
    std::pair{SDLK_BACKSPACE, Key::Backspace},
};

// Written from a signal handler, hence the type. Nothing sets it back to 0, so once it is raised a
// further RunMainLoop in the same process runs no frame.
volatile std::sig_atomic_t isAskedToEnd = 0;

/// From shares of the window's size, counted from its top left.
Vector2 ToScreen(Vector2 share) {
    // The screen counts y from the bottom: on a screen of 800 by 400, the share (0.25, 0.25)
    // becomes (200, 300).
    return Vector2{share.x, 1 - share.y} * Shared<Screen>().Size();
}

Vector2 MouseToScreen(int x, int y) {
    return ToScreen(Vector2{static_cast<float>(x), static_cast<float>(y)} / Shared<Display>().WindowSize());
}

void HandleWindowEvent(Uint8 kind, Application& application) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: Shared<Display>().ReadSize(); break;
    // The release of a key held now would go to another window, and the key would stay down here.
    case SDL_WINDOWEVENT_FOCUS_LOST: Shared<Input>().ReleaseAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: application.SetPaused(false); break;
    default: break;
    }
}

Orientation ToOrientation(int code) {
    switch (code) {
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT: return Orientation::Portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::PortraitFlipped;
    default: return Orientation::Landscape;
    }
}

void HandleEvent(const SDL_Event& event, Application& application) {
    Input& input = Shared<Input>();
    const auto finger = [&](Phase phase) {
        // SDL's finger ids have 64 bits and may be negative. The mask keeps the low 31, so the id
        // fits an int and is never below zero; the same finger keeps its id from down to up.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
        input.AddPointerEvent({phase, id, ToScreen({event.tfinger.x, event.tfinger.y})});
    };
    switch (event.type) {
    case SDL_QUIT: isAskedToEnd = 1; break;
    case SDL_APP_WILLENTERBACKGROUND: application.SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: application.SetPaused(false); break;
    case SDL_RENDER_DEVICE_RESET: Shared<Display>().DropTextures(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, application); break;
    case SDL_DISPLAYEVENT:
        if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
            Shared<Screen>().orientation = ToOrientation(event.display.data1);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        for (const auto& [code, key] : Keys) {
            if (event.key.keysym.sym == code) {
                input.SetKey(key, event.type == SDL_KEYDOWN);
            }
        }
        break;
    case SDL_TEXTINPUT: input.AddText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.AddPointerEvent({event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, Input::MouseId,
                                   MouseToScreen(event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        input.AddPointerEvent({Phase::Move, Input::MouseId, MouseToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        // Both axes fold into one amount: a notch up gives 1, a notch to the right gives -1.
        input.AddWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                       event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_FINGERDOWN: finger(Phase::Down); break;
    case SDL_FINGERMOTION: finger(Phase::Move); break;
    case SDL_FINGERUP: finger(Phase::Up); break;
    default: break;
    }
}

} // namespace

void RunMainLoop(Application& application) {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { isAskedToEnd = 1; });
    }
    auto lastFrame = Stopwatch::now();
    while (isAskedToEnd == 0) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            HandleEvent(event, application);
        }
        if (application.IsPaused()) {
            // Given no event to fill, SDL leaves what arrives in the queue for the poll above. The
            // limit of 250 ms lets a signal, which queues nothing itself, be noticed.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        // A frame that is about on time counts as exactly one period, so that the scheduler's jitter never
        // shows as uneven motion. What that leaves over is made up later.
        const Seconds period(1 / static_cast<float>(std::max(1, Shared<Device>().targetFrameRate)));
        const Seconds elapsed = Stopwatch::now() - lastFrame;
        // At 60 frames a second the period is 16.7 ms. A gap of 20 ms counts as 16.7, and the
        // other 3.3 stay in the next gap, because lastFrame moves by the step and not to the
        // present. A gap of 30 ms is over the limit of 25 and is passed on whole.
        const Seconds step = elapsed < period * 1.5f ? period : elapsed;
        lastFrame += std::chrono::duration_cast<Stopwatch::duration>(step);
        // The stopwatch stands still while the machine sleeps, and the calendar must not. The frame adds the step back.
        Shared<Clock>().SetUnixTime(std::time(nullptr) - static_cast<std::int64_t>(step.count()));
        application.RunFrame(step.count());
        std::this_thread::sleep_until(lastFrame + std::chrono::duration_cast<Stopwatch::duration>(period));
    }
    // Commits the save on the way out. If the application is already paused this does nothing, as
    // that pause has committed it.
    application.SetPaused(true);
}

void ShowMessageWindow(const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brasswick", message.c_str(), nullptr) != 0) {
        Log::Echo(fmt::format("brasswick: cannot show a message window: {}", SDL_GetError()));
    }
}

int RunGame(const Options& options, const std::function<void()>& install, const MessageWindow& messageWindow) {
    std::optional<Application> application;
    std::optional<std::string> refusal;
    bool hasDisplay = true;
    try {
        application.emplace(options);
        install();
    } catch (const NoDisplayError& error) {
        refusal = error.what();
        hasDisplay = false;
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    // An application whose constructor threw was never stored, but one whose install step threw is
    // still alive here.
    if (refusal) {
        // The game's own window goes first, so that the message is not left behind it.
        application.reset();
        Log::Echo(fmt::format("brasswick: {}", *refusal));
        if (hasDisplay) {
            messageWindow(*refusal);
        }
        return EXIT_FAILURE;
    }
    try {
        RunMainLoop(*application);
    } catch (const std::exception& error) {
        Log::Echo(fmt::format("brasswick: {}", error.what()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace Host
