#pragma once

#include "engine/platform/Renderer.h"
#include "platform/render/BrushCache.h"
#include "platform/render/PaintCrew.h"

namespace Engine {

/// Paints draw lists into an image in memory. It repaints only where a list differs from the one before.
class SoftwareRenderer final : public Renderer {
public:
    explicit SoftwareRenderer(unsigned helpers = PaintCrew::DefaultHelpers()) : m_Crew(helpers) {}

    float PixelScale() const override { return m_PixelScale; }
    void Present(const DrawList& list) override;
    Image Capture() override { return m_Canvas; }

    void SetPixelScale(float scale) { m_PixelScale = scale; }
    const Image& Canvas() const { return m_Canvas; }
    /// What the last Present painted.
    const std::vector<PixelRect>& Repainted() const { return m_Repainted; }
    /// The threads that paint, for whoever passes the picture on.
    PaintCrew& Crew() { return m_Crew; }

private:
    void Repaint(PixelRect region);
    bool Hides(const DrawCommand& command, PixelRect region);

    float m_PixelScale = 1;
    DrawList m_List{.pixelScale = 0};
    Image m_Canvas;
    std::vector<PixelRect> m_Repainted;
    BrushCache m_Brushes;
    PaintCrew m_Crew;
};

} // namespace Engine
