#include "platform/render/SoftwareRenderer.h"

#include "platform/render/Damage.h"

namespace Engine {

void SoftwareRenderer::Present(const DrawList& list) {
    m_Repainted.clear();
    if (list == m_List)
        return;

    if (list.pixelScale != m_List.pixelScale) {
        const PixelRect output = OutputArea(list.pixelScale);
        m_Canvas = {output.width, output.height, true};
        m_Canvas.pixels.resize(static_cast<std::size_t>(output.width) * output.height);
    }
    m_Repainted = FindDamage(m_List, list);
    m_List = list;
    for (const PixelRect region : m_Repainted)
        Repaint(region);
    m_Brushes.EndFrame(m_List);
}

void SoftwareRenderer::Repaint(PixelRect region) {
    const std::vector<DrawCommand>& commands = m_List.commands;
    const auto cover = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const DrawCommand& command) { return Hides(command, region); });
    if (cover == commands.rend()) {
        Tint background = m_List.background;
        background.a = 255;
        Paint(m_Canvas, region, {.target = region, .clip = region, .tint = background}, {});
    }

    const auto first = cover == commands.rend() ? commands.begin() : std::prev(cover.base());
    for (auto command = first; command != commands.end(); ++command) {
        const PixelRect area = Bounds(*command).Intersection(region);
        if (command->tint.a == 0 || area.IsEmpty())
            continue;
        if (const std::optional<Brush> brush = m_Brushes.BrushFor(*command, area))
            Paint(m_Canvas, area, *command, *brush);
    }
}

bool SoftwareRenderer::Hides(const DrawCommand& command, PixelRect region) {
    if (command.tint.a != 255 || command.angle != 0 || command.slant != 0 ||
        Bounds(command).Intersection(region) != region)
        return false;
    const std::optional<Brush> brush = m_Brushes.Original(command);
    return brush && (!brush->image || brush->image->opaque);
}

} // namespace Engine
