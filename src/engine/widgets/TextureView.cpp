/*
 * Draws a picture into the widget's rectangle, and settles a difference in shape by shrinking the
 * target area or by cropping the source pixels.
 */
#include "engine/widgets/TextureView.h"

#include "engine/assets/Picture.h"
#include "engine/widgets/Canvas.h"

namespace Engine {

Vec2 TextureView::NaturalSize() const {
    return m_Picture ? m_Picture->Size() : Vec2{};
}

void TextureView::Draw(Canvas& canvas) const {
    Rect area = LocalRect();
    if (!m_Picture || !canvas.IsVisible(area))
        return;

    PixelRect source{0, 0, m_Picture->Width(), m_Picture->Height()};
    if (m_Fit == Fit::Contain) {
        area = Rect::Around(area.Centre(), FitInside(m_Picture->Size(), area.Size()));
    } else if (m_Fit == Fit::Cover) {
        // The widget's shape is fitted into the picture, not the reverse. A 100 by 100 widget over
        // a 200 by 100 picture shows 100 by 100 pixels, starting at x = 50.
        const Vec2 shown = FitInside(area.Size(), m_Picture->Size());
        const int width = static_cast<int>(shown.x);
        const int height = static_cast<int>(shown.y);
        source = {(source.width - width) / 2, (source.height - height) / 2, width, height};
    }
    canvas.DrawPicture(m_Picture, source, area, GetColor(), {}, m_Picture->Version());
}

} // namespace Engine
