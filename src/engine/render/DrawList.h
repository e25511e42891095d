#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Picture;

/// A tint in bytes, so that a change too small to see is no change.
struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Tint&) const = default;
};

/// One rectangle to blend over what is already there. Targets are output pixels from the picture's top left.
struct DrawCommand {
    std::shared_ptr<const Picture> picture; ///< Null fills the target with the tint.
    std::uint64_t version = 0;              ///< The picture's, when what `source` shows can change (video).
    PixelRect source;
    PixelRect target;
    PixelRect clip;
    Tint tint;
    float angle = 0; ///< Degrees clockwise, about the middle of the target.
    float slant = 0; ///< Raises the bottom right corner, and its texture coordinate, by this share of the height.
    bool flipX = false;
    bool flipY = false;

    bool operator==(const DrawCommand&) const = default;
};

/// A whole frame, back to front. Equal lists give equal pictures.
struct DrawList {
    float pixelScale = 1; ///< Output pixels to a pixel of the 720 x 1280 screen.
    Tint background{0, 0, 0, 255};
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

} // namespace Engine
