#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

/// The whole picture at a pixel scale.
PixelRect OutputArea(float pixelScale);

/// The pixels that a command can touch.
PixelRect Bounds(const DrawCommand& command);

/// A few rectangles outside which the two lists give the same picture.
std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after);

} // namespace Engine
