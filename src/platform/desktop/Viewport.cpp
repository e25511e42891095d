#include "platform/desktop/Viewport.h"

#include "engine/scene/Camera.h"
#include "platform/render/Damage.h"

namespace Engine {

Viewport Viewport::Fit(int windowWidth, int windowHeight) {
    // A tiling window manager can squeeze a window past its least size.
    constexpr float kLeastScale = 0.05F;
    const float scale =
        std::max(std::min(Fraction(windowWidth, kScreenSize.x), Fraction(windowHeight, kScreenSize.y)), kLeastScale);

    PixelRect area = OutputArea(scale);
    area.x = (windowWidth - area.width) / 2;
    area.y = (windowHeight - area.height) / 2;
    return {area, scale};
}

} // namespace Engine
