/*
 * Opens the game's window at a size that suits the first display, and works out where the picture
 * lies in it. Both viewports are computed from the window's current size at each call, so they
 * follow a resize without any stored state.
 */
#include "platform/desktop/Window.h"

#include "platform/render/Damage.h"

#include <cmath>

namespace Engine {
namespace {

constexpr int kRoomForTitleBar = 64;
constexpr float kLeastScale = 0.25F;

float StartingScale() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return 0.5F;
    const float scale = std::max(Viewport::Fit(room.w, room.h - kRoomForTitleBar).scale, kLeastScale);
    // The art is sharpest at its own size, so a screen only a little larger does not stretch it.
    return scale < 1 ? scale : std::floor(scale * 4) / 4;
}

} // namespace

Result<Window> Window::Open(const std::string& title) {
    const PixelRect size = OutputArea(StartingScale());
    SdlOwned<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                 size.width, size.height,
                                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        return SdlFailure("The window cannot be opened");

    const PixelRect least = OutputArea(kLeastScale);
    SDL_SetWindowMinimumSize(window.get(), least.width, least.height);
    return Window(std::move(window));
}

void Window::SetIcon(Image icon) const {
    // The surface borrows the pixels rather than copying them. The icon is a parameter held by
    // value, so it outlives the surface.
    const SdlOwned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, PitchOf(icon.width), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(Get(), surface.get());
}

Viewport Window::ViewportInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(Get(), &width, &height);
    return Viewport::Fit(width, height);
}

Viewport Window::ViewportInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Get(), &width, &height);
    return Viewport::Fit(width, height);
}

} // namespace Engine
