/*
 * Keeps a canvas in step with the latest draw list by repainting the rectangles where it differs
 * from the last one. Present finds the damage while it still has both lists, then stores the new
 * one, which Repaint reads. Repaint gathers the visible strokes from bottom to top and paints them
 * band by band, on the crew when the region is large. EndFrame comes last because it ends the life
 * of the brushes.
 */
#include "platform/render/SoftwareRenderer.h"

#include "platform/render/Damage.h"

namespace Engine {
namespace {

/// All layers are painted over one band before the next, while its pixels are still in the processor's cache.
constexpr int kBandHeight = 32;

struct Stroke {
    const DrawCommand* command;
    Brush brush;
    PixelRect area;
};

} // namespace

void SoftwareRenderer::Present(const DrawList& list) {
    m_Repainted.clear();
    if (list == m_List)
        return;

    // The stored list starts at scale 0, so the first list at a real scale makes the canvas.
    // FindDamage then returns the whole output, which leaves no new pixel unpainted.
    if (list.pixelScale != m_List.pixelScale) {
        const PixelRect output = OutputArea(list.pixelScale);
        m_Canvas = {output.width, output.height, true};
        m_Canvas.pixels.resize(static_cast<std::size_t>(output.width) * output.height);
    }
    m_Repainted = FindDamage(m_List, list);
    m_List = list;
    m_Brushes.Prepare(m_List, m_Repainted);
    for (const PixelRect region : m_Repainted)
        Repaint(region);
    m_Brushes.EndFrame(m_List);
}

void SoftwareRenderer::Repaint(PixelRect region) {
    const std::vector<DrawCommand>& commands = m_List.commands;
    const auto cover = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const DrawCommand& command) { return Hides(command, region); });

    std::vector<Stroke> strokes;
    DrawCommand background{.target = region, .clip = region, .tint = m_List.background};
    background.tint.a = 255;
    if (cover == commands.rend())
        strokes.push_back({&background, {}, region});

    // The search ran from the top down, and base() points one past the command it found. Whatever
    // lies below that command is skipped, the background included.
    const auto first = cover == commands.rend() ? commands.begin() : std::prev(cover.base());
    for (auto command = first; command != commands.end(); ++command) {
        const PixelRect area = Bounds(*command).Intersection(region);
        if (command->tint.a == 0 || area.IsEmpty())
            continue;
        if (const std::optional<Brush> brush = m_Brushes.BrushFor(*command, area))
            strokes.push_back({&*command, *brush, area});
    }

    // Bands share no pixel and the brushes are ready, so they may be painted side by side.
    const auto paintBand = [&](int band) {
        // The last band may reach below the region, but the stroke areas end there: a height of 70
        // gives 3 bands, the last with 6 rows to paint.
        const PixelRect rows{region.x, region.y + band * kBandHeight, region.width, kBandHeight};
        for (const Stroke& stroke : strokes) {
            if (const PixelRect part = stroke.area.Intersection(rows); !part.IsEmpty())
                Paint(m_Canvas, part, *stroke.command, stroke.brush);
        }
    };
    const int bands = (region.height + kBandHeight - 1) / kBandHeight;
    if (region.width * region.height < PaintCrew::kPixelsWorthSharing) {
        for (int band = 0; band < bands; ++band)
            paintBand(band);
    } else {
        m_Crew.Run(bands, paintBand);
    }
}

bool SoftwareRenderer::Hides(const DrawCommand& command, PixelRect region) {
    // Bounds is exact only for an unturned command, and a slant cuts a corner off, so neither may
    // count as covering the region.
    return command.tint.a == 255 && command.angle == 0 && command.slant == 0 &&
           Bounds(command).Intersection(region) == region && m_Brushes.IsOpaque(command);
}

} // namespace Engine
