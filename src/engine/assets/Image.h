#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Decoded pixels, row by row from the top, each 0xAARRGGBB with straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    bool opaque = false; ///< Known to have no transparent pixel.
    std::vector<std::uint32_t> pixels;
};

Result<Image> DecodePng(std::string_view bytes);
std::string EncodePng(const Image& image);

} // namespace Engine
