#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

#include <span>

/// The inner loops of the software renderer. Pixels are 0xAARRGGBB with straight alpha; a target row is opaque.
namespace Engine::PixelRows {

using Row = std::span<std::uint32_t>;

/// A straight walk over an image in 1/65536 of a pixel, where (0, 0) is the middle of the first pixel.
struct Walk {
    static constexpr int kFractionBits = 16;

    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t stepX = 0;
    std::int64_t stepY = 0;
};

/// Blends one colour over the row.
void Fill(Row target, Tint color);
/// Blends as many tinted pixels over the row as it is long.
void Blend(Row target, const std::uint32_t* source, Tint tint);
/// Fills the row with smooth samples of a part of an image. Nothing outside that part is read.
void Sample(Row result, const Image& image, PixelRect part, Walk walk);

} // namespace Engine::PixelRows
