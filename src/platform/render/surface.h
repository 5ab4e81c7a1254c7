// Pixels in memory. Only the files that talk to SDL include this.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/base/error.h"

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

// Takes what an SDL call made. When it made nothing, throws SDL's reason after `what`.
template <class T>
Owned<T> Own(T* made, const std::string& what) {
    if (!made) {
        throw Error(what + ": " + SDL_GetError());
    }
    return Owned<T>(made);
}

}  // namespace engine
