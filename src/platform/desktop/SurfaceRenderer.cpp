/*
 * Paints each draw list in software and copies the result into the window's surface, converted to
 * that surface's pixel format. Show lets the painter update its canvas, then passes on the whole
 * canvas after an Invalidate, or else just the repainted regions. CopyTo shifts a region to its
 * place in the viewport, cuts it to the surface and shares large ones among the painter's crew.
 */
#include "platform/desktop/SurfaceRenderer.h"

namespace Engine {
namespace {

/// Bands of this many rows are passed on side by side.
constexpr int kRowsInABand = 128;

} // namespace

bool SurfaceRenderer::Show(const DrawList& list) {
    m_Painter.Present(list);
    const bool showAll = TakeInvalidation();
    if (!showAll && m_Painter.Repainted().empty())
        return false;
    SDL_Surface* surface = SDL_GetWindowSurface(GetWindow().Get());
    if (!surface)
        return false;

    if (showAll) {
        // The borders around the picture lie outside what CopyTo writes, so they are blackened
        // here.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        CopyTo(*surface, {0, 0, m_Painter.Canvas().width, m_Painter.Canvas().height});
        SDL_UpdateWindowSurface(GetWindow().Get());
        return true;
    }
    std::vector<SDL_Rect> changed;
    for (const PixelRect region : m_Painter.Repainted())
        changed.push_back(ToSdl(CopyTo(*surface, region)));
    SDL_UpdateWindowSurfaceRects(GetWindow().Get(), changed.data(), static_cast<int>(changed.size()));
    return true;
}

PixelRect SurfaceRenderer::CopyTo(SDL_Surface& surface, PixelRect region) {
    const PixelRect picture = GetWindow().ViewportInPixels().area;
    const PixelRect target =
        PixelRect{picture.x + region.x, picture.y + region.y, region.width, region.height}.Intersection(
            {0, 0, surface.w, surface.h});
    if (target.IsEmpty())
        return {};

    // A whole screen takes about a millisecond to pass on, so the painters share it, a band of rows each.
    const int rowsInABand =
        target.width * target.height < PaintCrew::kPixelsWorthSharing ? target.height : kRowsInABand;
    // Rounded up, so 300 rows worth sharing make bands of 128, 128 and 44. No two bands write the
    // same row.
    m_Painter.Crew().Run((target.height + rowsInABand - 1) / rowsInABand, [&](int band) {
        const int top = target.y + band * rowsInABand;
        const int rows = std::min(rowsInABand, target.y + target.height - top);
        const Image& canvas = m_Painter.Canvas();
        // Back from window to canvas coordinates: with picture.x at -10 and target.x cut to 0,
        // copying starts at canvas column 10.
        const std::uint32_t* from =
            canvas.pixels.data() + std::ptrdiff_t{top - picture.y} * canvas.width + (target.x - picture.x);
        std::byte* to = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{top} * surface.pitch +
                        std::ptrdiff_t{target.x} * surface.format->BytesPerPixel;
        SDL_ConvertPixels(target.width, rows, SDL_PIXELFORMAT_XRGB8888, from, PitchOf(canvas.width),
                          surface.format->format, to, surface.pitch);
    });
    return target;
}

} // namespace Engine
