#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Element.h"

namespace Engine {

/// Where one widget draws: it turns rectangles of the widget's own space into commands in output pixels.
class Canvas {
public:
    /// How a picture is laid into its rectangle.
    struct Style {
        bool flipX = false;
        bool flipY = false;
        float slant = 0;
    };

    Canvas(DrawList& list, const Placement& placement);

    /// Output pixels to a UI unit at scale 1.
    float PixelScale() const { return m_List.pixelScale; }
    bool IsVisible(const Rect& area) const;
    /// Moves the origin onto a whole output pixel, so that fine detail keeps its shape while the widget moves.
    void SnapOrigin();
    /// From here on, draws only inside the area.
    void ClipTo(const Rect& area);

    void DrawFill(const Rect& area, Color color) { DrawPicture(nullptr, {}, area, color, {}); }
    void DrawPicture(const std::shared_ptr<const Picture>& picture, PixelRect source, const Rect& area, Color color,
                     Style style, std::uint64_t version = 0);

private:
    PixelRect ToPixels(const Rect& screenArea) const;

    DrawList& m_List;
    Placement m_Placement;
    PixelRect m_Clip;
};

/// The picture of the running application's scene.
void DrawScene(DrawList& list, Color background);

} // namespace Engine
