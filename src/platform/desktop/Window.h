#pragma once

#include "engine/assets/Image.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/Viewport.h"

namespace Engine {

/// The game's one window.
class Window {
public:
    /// Sized to fit the screen, and hidden until Show.
    static Result<Window> Open(const std::string& title);

    SDL_Window* Get() const { return m_Window.get(); }
    void Show() const { SDL_ShowWindow(Get()); }
    void SetIcon(Image icon) const;

    /// For drawing, and for the pointer. They differ on a dense display.
    Viewport ViewportInPixels() const;
    Viewport ViewportInPoints() const;

private:
    explicit Window(SdlOwned<SDL_Window> window) : m_Window(std::move(window)) {}

    SdlOwned<SDL_Window> m_Window;
};

} // namespace Engine
