// The yardstick: a window of the game's size that is only cleared. With an argument, it ends after its first picture.

#include "Measures.h"

#include <SDL.h>
#include <fmt/core.h>

int main(int argc, char**) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        fmt::print(stderr, "{}\n", SDL_GetError());
        return 1;
    }
    const auto runFrame = [renderer] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    runFrame();
    fmt::print("bare window, drawn by {}\n", info.name);
    std::fflush(stdout);
    if (argc == 1) {
        std::vector<double> frames(600);
        std::ranges::generate(frames, [&] { return Bench::Milliseconds(runFrame); });
        fmt::print("frame: median {:.1f} ms, longest {:.1f} ms; peak memory {:.0f} MiB\n", Bench::Quantile(frames, 0.5),
                   Bench::Quantile(frames, 1), Bench::PeakMebibytes());
    }
    SDL_Quit();
}
