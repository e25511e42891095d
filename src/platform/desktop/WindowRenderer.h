#pragma once

#include "engine/platform/Renderer.h"
#include "platform/desktop/Window.h"

namespace Engine {

/// A renderer whose picture fills a window.
class WindowRenderer : public Renderer {
public:
    /// Draws with the GPU when there is one, else in software. SDL_RENDER_DRIVER overrides the choice.
    static std::unique_ptr<WindowRenderer> Create(const Window& window);

    float PixelScale() const final { return m_Window.ViewportInPixels().scale; }
    void Present(const DrawList& list) final { m_IsStill = !Show(list); }
    /// Whether the last Present found nothing to change.
    bool IsStill() const { return m_IsStill; }

    /// The window has lost its pixels: the next Present shows the whole picture, changed or not.
    void Invalidate() { m_IsInvalid = true; }

protected:
    explicit WindowRenderer(const Window& window) : m_Window(window) {}

    /// False when the window shows that picture already.
    virtual bool Show(const DrawList& list) = 0;

    const Window& GetWindow() const { return m_Window; }
    /// True once after each Invalidate.
    bool TakeInvalidation() { return std::exchange(m_IsInvalid, false); }

private:
    const Window& m_Window;
    bool m_IsInvalid = true;
    bool m_IsStill = false;
};

} // namespace Engine
