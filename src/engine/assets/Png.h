#pragma once

// What the PNG reader and writer share. Their entry points are in Image.h.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::Png {

inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
/// The signature and the IHDR chunk.
inline constexpr std::size_t kHeaderSize = 33;
/// Keeps a hostile header from asking for gigabytes.
inline constexpr std::uint32_t kLongestSide = 8192;

inline constexpr char kRgb = 2;
inline constexpr char kRgba = 6;
/// Each byte is stored as its difference from the byte above: the quickest filter to undo.
inline constexpr std::uint8_t kFilterUp = 2;

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0; ///< 3 or 4 for 8-bit RGB or RGBA without interlacing; 0 for every other layout.
};

/// Needs only the first kHeaderSize bytes. Nothing when they are no PNG, or of an empty or oversized one.
std::optional<Header> ReadHeader(std::string_view bytes);

} // namespace Engine::Png
