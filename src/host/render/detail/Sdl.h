#pragma once

#include "host/core/Errors.h"
#include "host/render/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace Host {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has made, or raises SDL's reason for not making it.
template <class T>
SdlPointer<T> Own(T* made, const std::string& attempt) {
    if (!made) {
        throw Error("Cannot " + attempt + ": " + SDL_GetError());
    }
    return SdlPointer<T>(made);
}

Bitmap ToBitmap(SDL_Surface& surface);
/// Shares the bitmap's pixels.
SdlPointer<SDL_Surface> SurfaceOver(Bitmap& bitmap);

} // namespace Host
