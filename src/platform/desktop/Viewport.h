#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Where the game's picture lies in a window: whole, as large as fits, and in the middle.
struct Viewport {
    static Viewport Fit(int windowWidth, int windowHeight);

    /// Between the window's pixels and those of the 720 x 1280 screen, both from the top left.
    Vec2 ToScreen(Vec2 windowPosition) const { return (windowPosition - Corner()) / scale; }
    Vec2 ToWindow(Vec2 screenPosition) const { return screenPosition * scale + Corner(); }
    Vec2 Corner() const { return {static_cast<float>(area.x), static_cast<float>(area.y)}; }

    PixelRect area;
    float scale = 1;
};

} // namespace Engine
