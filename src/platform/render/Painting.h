#pragma once

#include "engine/assets/Image.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// A part of an image, as a command shows it.
struct Brush {
    const Image* image = nullptr; ///< Null paints the command's tint alone.
    PixelRect part;
    bool flipX = false;
    bool flipY = false;
};

/// Paints as much of the command as lies in the region. A pixel comes out the same whatever the region.
void Paint(Image& canvas, PixelRect region, const DrawCommand& command, const Brush& brush);

/// The brush at another size. Down to half its size, painting this equals painting the brush; below, it is smoother.
Image Resized(const Brush& brush, int width, int height);

} // namespace Engine
