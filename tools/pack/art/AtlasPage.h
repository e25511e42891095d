#pragma once

#include "engine/base/Math.h"
#include "pack/art/SvgRenderer.h"

namespace Pack {

/// A page that small sprites share. They stand side by side on shelves, so they should come tallest first.
class AtlasPage {
public:
    /// A larger sprite has a page of its own, so that showing one figure does not decode a whole cast.
    static constexpr int kLongestSharedSide = 256;

    /// Where the drawing will lie, or nothing when the page is full. The drawing must outlive the page.
    std::optional<Engine::PixelRect> Add(const Drawing& drawing);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Engine::Result<std::string> ToPng(const ArtCache& cache) const;

private:
    struct Placed {
        const Drawing* drawing = nullptr;
        Engine::PixelRect rect;
    };

    Engine::Result<std::string> Paint() const;

    std::vector<Placed> m_Placed;
    int m_ShelfTop = 0;
    int m_ShelfUsed = 0;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace Pack
