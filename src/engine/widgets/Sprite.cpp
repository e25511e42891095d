/*
 * Draws a named atlas sprite as up to nine pictures, the cells of a 3 by 3 grid. The sprite is
 * looked up afresh for each draw, so the atlas and the name may be set in either order; until they
 * match, nothing is drawn and the natural size is zero. Draw settles the area first, then the
 * filled share, and last lets Slice cut both axes.
 */
#include "engine/widgets/Sprite.h"

#include "engine/assets/Atlas.h"
#include "engine/widgets/Canvas.h"

#include <array>

namespace Engine {
namespace {

/// One axis of a nine-slice: where the three slices begin and end in the sprite and on the canvas.
struct Slices {
    std::array<int, 4> source;
    std::array<float, 4> target;
};

/// `from` is the canvas edge that shows the sprite's first pixel; it may be the greater one.
Slices Slice(int start, int length, float firstBorder, float lastBorder, float from, float to) {
    // Borders shrink together when there is no room for both.
    const float borders = firstBorder + lastBorder;
    // The sign carries the direction. From 100 to 0 with borders of 10 the step is -1, and the
    // cuts lie at 90 and 10. From 0 to 10 it is 0.5, and both borders end at 5.
    const float step = std::clamp(Fraction(to - from, borders), -1.0F, 1.0F);
    return {
        {start, start + static_cast<int>(firstBorder), start + length - static_cast<int>(lastBorder), start + length},
        {from, from + firstBorder * step, to - lastBorder * step, to}};
}

} // namespace

const AtlasSprite* Sprite::Find() const {
    return m_Atlas ? m_Atlas->Find(m_Name) : nullptr;
}

Vec2 Sprite::NaturalSize() const {
    const AtlasSprite* sprite = Find();
    return sprite ? Vec2{static_cast<float>(sprite->rect.width), static_cast<float>(sprite->rect.height)} : Vec2{};
}

void Sprite::Draw(Canvas& canvas) const {
    const AtlasSprite* sprite = Find();
    Rect area = LocalRect();
    if (!sprite || !canvas.IsVisible(area))
        return;
    if (m_KeepAspect)
        area = Rect::Around(area.Centre(), FitInside(NaturalSize(), area.Size()));
    // This follows the aspect fit, so the share is one of the fitted picture. The slices below
    // still span the whole area: filling reveals the sprite and does not squeeze it.
    if (m_FillAmount < 1) {
        const Vec2 share = m_FillDirection == Direction::Right ? Vec2{m_FillAmount, 1} : Vec2{1, m_FillAmount};
        canvas.ClipTo({area.min, area.min + area.Size() * share});
    }

    const PixelRect& rect = sprite->rect;
    // Without borders the outer slices have no source pixels and are skipped below, which leaves a
    // single picture.
    const Margins border = Slant() == 0 && !m_KeepAspect ? sprite->border : Margins{};
    const Slices across = Slice(rect.x, rect.width, border.left, border.right, m_FlipX ? area.max.x : area.min.x,
                                m_FlipX ? area.min.x : area.max.x);
    // Pixel rows count downwards while y grows upwards, so an unflipped sprite starts at the
    // area's greater y.
    const Slices down = Slice(rect.y, rect.height, border.top, border.bottom, m_FlipY ? area.min.y : area.max.y,
                              m_FlipY ? area.max.y : area.min.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const PixelRect source{across.source[column], down.source[row],
                                   across.source[column + 1] - across.source[column],
                                   down.source[row + 1] - down.source[row]};
            if (source.IsEmpty())
                continue;
            const Rect target = Rect::Between({across.target[column], down.target[row]},
                                              {across.target[column + 1], down.target[row + 1]});
            canvas.DrawPicture(sprite->page, source, target, GetColor(), {m_FlipX, m_FlipY, Slant()});
        }
    }
}

} // namespace Engine
