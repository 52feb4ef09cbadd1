/*
 * Owns the SDL window and sends drawings to it or into a bitmap. Open starts SDL's video, creates
 * the window, its renderer and its painter together, and writes the real size in pixels back to
 * the shared Screen. Present and Capture run a drawing through the window's painter at that size,
 * so ReadSize has to follow a resize before the next frame. Render sets up a renderer and a
 * painter of its own for each call and needs no window.
 */
#include "host/render/Display.h"

#include "host/core/Context.h"
#include "host/device/Screen.h"
#include "host/render/detail/TextureCache.h"

#include <malloc.h>

#include <utility>

namespace Host {
namespace {

constexpr Color Black{0, 0, 0};

struct VideoSystem {
    VideoSystem() {
        // Set before SDL starts, which is when it would install its handlers: Ctrl+C keeps its
        // usual effect on the process. The second hint stops a touch from being reported as a
        // mouse event as well.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw NoDisplayError(std::string("There is no display to open a window on: ") + SDL_GetError());
        }
        // SDL falls back to these by itself, and the game would run where nobody sees it.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // The destructor does not run for an object whose constructor throws, so the subsystem
            // is closed by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplayError("There is no display to open a window on");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace

struct Display::Window {
    Window(const std::string& title, const Screen& screen, Uint32 flags)
        : window(Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width,
                                      screen.height, flags),
                     "open a window")) {}

    // The order matters: members are built from the top and destroyed from the bottom, so the
    // painter lets go of its textures while the renderer still exists, and the video system ends
    // last.
    VideoSystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer = Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw");
    Painter painter{*renderer};
};

Display::Display() = default;
Display::~Display() = default;

void Display::Open(const std::string& title, bool isFullscreen) {
#ifdef M_MMAP_THRESHOLD
    // Left to itself, glibc soon keeps freed blocks the size of a backdrop instead of giving them back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = std::make_unique<Window>(title, Shared<Screen>(), flags);
    SDL_SetWindowMinimumSize(_window->window.get(), 320, 180);
    ReadSize();
}

void Display::SetIcon(const Sprite& icon) {
    if (_window) {
        _icon = icon;
    }
}

void Display::ReadSize() {
    Screen& screen = Shared<Screen>();
    const Vector2 before = screen.Size();
    SDL_GetRendererOutputSize(_window->renderer.get(), &screen.width, &screen.height);
    // Pictures are rasterised for a density that follows from the target's height, so a new size
    // makes the cached ones unfit.
    if (screen.Size() != before) {
        DropTextures();
    }
}

Vector2 Display::WindowSize() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window->window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Display::Present(const Drawing& draw) {
    if (_window) {
        Draw(draw);
        SDL_RenderPresent(_window->renderer.get());
        // Emptied as it is read, so one SetIcon costs one rasterisation and later frames skip
        // this.
        if (const Sprite icon = std::exchange(_icon, {})) {
            Bitmap bitmap = icon.Rasterize(128);
            SDL_SetWindowIcon(_window->window.get(), SurfaceOver(bitmap).get());
        }
    }
}

Bitmap Display::Capture(const Drawing& draw) {
    const Screen& screen = Shared<Screen>();
    if (!_window) {
        return Render(screen.width, screen.height, Black, draw);
    }
    Draw(draw);
    Bitmap bitmap(screen.width, screen.height);
    // Read without presenting first, because SDL leaves the back buffer undefined after a present.
    SDL_RenderReadPixels(_window->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * 4);
    return bitmap;
}

Bitmap Display::Render(int width, int height, Color background, const Drawing& draw) {
    if (width < 1 || height < 1) {
        throw ArgumentOutOfRangeError("width");
    }
    Bitmap bitmap(width, height);
    // Drawing goes straight into the bitmap's pixels, so the bitmap has to outlive the surface,
    // the renderer and the painter.
    const auto surface = SurfaceOver(bitmap);
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "draw into memory");
    Painter painter(*renderer);
    painter.Begin({static_cast<float>(width), static_cast<float>(height)}, background);
    draw(painter);
    painter.End();
    // Blending onto a transparent ground leaves the colours multiplied by alpha.
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        for (int channel = 0; channel < 3 && pixel[3] > 0 && background.a < 1; ++channel) {
            // Red at half cover is stored as 128 with alpha 128, and 128 * 255 / 128 gives 255
            // again. An alpha of 0 is left out, as it would divide by zero.
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
        }
    }
    return bitmap;
}

Painter::Statistics Display::LastStatistics() const {
    return _window ? _window->painter.GetStatistics() : Painter::Statistics{};
}

void Display::TrimTextures() {
    if (_window) {
        _window->painter.Textures().Trim();
    }
}

void Display::DropTextures() {
    if (_window) {
        _window->painter.Textures().Clear();
    }
}

void Display::Draw(const Drawing& draw) {
    _window->painter.Begin(Shared<Screen>().Size(), Black);
    draw(_window->painter);
    _window->painter.End();
}

} // namespace Host
