/*
 * Turns rectangles of a widget's own space into draw commands in output pixels, and fills the
 * whole command list from the stacked widgets. DrawScene gives each widget a Canvas of its own,
 * starting from that widget's placement and clip; fills and pictures alike go through DrawPicture,
 * which drops what cannot show and appends the rest in the order of StackWidgets. Screen space
 * counts y from the bottom and output pixels count it from the top, so ToPixels flips it.
 */
#include "engine/widgets/Canvas.h"

#include "engine/scene/Camera.h"
#include "engine/widgets/Stacking.h"
#include "engine/widgets/Widget.h"

#include <cmath>

namespace Engine {
namespace {

int Round(float pixels) {
    // Written so that not-a-number, too, ends far off the screen instead of overflowing.
    constexpr float kFarAway = 1e6F;
    // Adding a half before the floor rounds halves upward on both sides of zero: 2.5 gives 3 and
    // -2.5 gives -2.
    return static_cast<int>(std::floor((pixels > -kFarAway ? std::min(pixels, kFarAway) : -kFarAway) + 0.5F));
}

Tint ToTint(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Round(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

Canvas::Canvas(DrawList& list, const Placement& placement)
    : m_List(list), m_Placement(placement), m_Clip(ToPixels(placement.clip)) {}

bool Canvas::IsVisible(const Rect& area) const {
    return !m_Placement.toScreen.Apply(area).Intersection(m_Placement.clip).IsEmpty();
}

void Canvas::SnapOrigin() {
    Vec2& origin = m_Placement.toScreen.position;
    // A rectangle without size: only its corner matters, rounded just as the drawing will round
    // it. The next line flips y back.
    const PixelRect pixel = ToPixels({origin, origin});
    origin = {static_cast<float>(pixel.x) / PixelScale(), kScreenSize.y - static_cast<float>(pixel.y) / PixelScale()};
}

void Canvas::ClipTo(const Rect& area) {
    m_Clip = m_Clip.Intersection(ToPixels(m_Placement.toScreen.Apply(area)));
}

void Canvas::DrawPicture(const std::shared_ptr<const Picture>& picture, PixelRect source, const Rect& area, Color color,
                         Style style, std::uint64_t version) {
    const Transform& toScreen = m_Placement.toScreen;
    const Tint tint = ToTint(color * m_Placement.tint);
    const PixelRect bounds = ToPixels(toScreen.Apply(area));
    // A fill has no picture and comes with an empty source, so the source counts only when there
    // is a picture.
    if (tint.a == 0 || area.IsEmpty() || bounds.Intersection(m_Clip).IsEmpty() || (picture && source.IsEmpty()))
        return;

    // Mirroring goes into the flip flags and turning into the angle, so the size here is free of
    // both. The angle is negated because y runs down in output pixels.
    const Vec2 size = area.Size() * Vec2{std::abs(toScreen.scale.x), std::abs(toScreen.scale.y)};
    m_List.commands.push_back({
        .picture = picture,
        .version = version,
        .source = source,
        .target = toScreen.rotation == 0 ? bounds : ToPixels(Rect::Around(toScreen.Apply(area.Centre()), size)),
        .clip = m_Clip,
        .tint = tint,
        .angle = -toScreen.rotation,
        .slant = style.slant,
        .flipX = style.flipX != (toScreen.scale.x < 0),
        .flipY = style.flipY != (toScreen.scale.y < 0),
    });
}

PixelRect Canvas::ToPixels(const Rect& screenArea) const {
    // Edges are rounded, not sizes, so that neighbours meet without a seam.
    const float scale = PixelScale();
    // At scale 1, edges 0.4, 1.4 and 2.6 become 0, 1 and 3: the widths are 1 and 2, and the two
    // areas share the edge at 1.
    const int left = Round(screenArea.min.x * scale);
    const int top = Round((kScreenSize.y - screenArea.max.y) * scale);
    return {left, top, Round(screenArea.max.x * scale) - left, Round((kScreenSize.y - screenArea.min.y) * scale) - top};
}

void DrawScene(DrawList& list, Color background) {
    list.background = ToTint(background);
    list.commands.clear();
    for (const auto& [widget, placement] : StackWidgets()) {
        Canvas canvas(list, placement);
        widget->Draw(canvas);
    }
}

} // namespace Engine
