#pragma once

#include "engine/assets/Image.h"

namespace Engine {

struct DrawList;

/// Turns draw lists into the picture that the player sees.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Output pixels to a pixel of the 720 x 1280 screen; the next list should be built for this scale.
    virtual float PixelScale() const = 0;
    /// Costs next to nothing when the list equals the one before.
    virtual void Present(const DrawList& list) = 0;
    /// The picture presented last, in output pixels.
    virtual Image Capture() = 0;
};

} // namespace Engine
