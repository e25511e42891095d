#pragma once

#include "platform/desktop/WindowRenderer.h"
#include "platform/render/SoftwareRenderer.h"

namespace Engine {

/// Paints in software, and sends the window only the parts that have changed.
class SurfaceRenderer final : public WindowRenderer {
public:
    explicit SurfaceRenderer(const Window& window) : WindowRenderer(window) {}

    Image Capture() override { return m_Painter.Capture(); }

protected:
    bool Show(const DrawList& list) override;

private:
    /// Copies a region of the picture, and gives where it went.
    PixelRect CopyTo(SDL_Surface& surface, PixelRect region);

    SoftwareRenderer m_Painter;
};

} // namespace Engine
