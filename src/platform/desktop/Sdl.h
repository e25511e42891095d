#pragma once

#include "engine/base/Math.h"
#include "engine/base/Result.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace Engine {

/// Gives back to SDL what came from it.
struct SdlCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
    void operator()(char* text) const { SDL_free(text); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

template <class Handle>
using SdlOwned = std::unique_ptr<Handle, SdlCloser>;

/// What went wrong, followed by SDL's own reason.
inline Failure SdlFailure(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

inline SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// The bytes from one row of an Image to the next.
inline int PitchOf(int width) {
    return width * static_cast<int>(sizeof(std::uint32_t));
}

} // namespace Engine
