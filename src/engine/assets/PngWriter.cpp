/*
 * Encodes an image as a PNG in memory. Pixels become filtered rows, the rows are compressed into
 * one zlib stream, and the result is framed as chunks between the signature and the closing chunk.
 * The opaque flag decides both the colour type in the header and the bytes per pixel in the rows,
 * so the two must change together.
 */
#include "engine/assets/Image.h"
#include "engine/assets/Png.h"
#include "engine/base/Digest.h"

#include <libdeflate.h>

namespace Engine {

namespace {

constexpr int kCompressionLevel = 6;

// Most significant byte first, from the low 32 bits: 258 gives the bytes 0, 0, 1, 2.
std::string BigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, while the checksum runs over type and data, continued from one
// to the other.
std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(data.size()) + type + data + BigEndian(Crc32(data, Crc32(type)));
}

std::string FilteredRows(const Image& image) {
    const std::size_t width = image.width;
    std::string rows;
    rows.reserve(image.pixels.size() * 4 + image.height);
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        if (index % width == 0)
            rows += static_cast<char>(Png::kFilterUp);
        const std::uint32_t pixel = image.pixels[index];
        // The first row has no row above and subtracts zero. Differences wrap within a byte: 0x10
        // below 0x20 is stored as 0xF0.
        const std::uint32_t above = index < width ? 0 : image.pixels[index - width];
        for (const int shift : {16, 8, 0})
            rows += static_cast<char>((pixel >> shift) - (above >> shift));
        if (!image.opaque)
            rows += static_cast<char>((pixel >> 24) - (above >> 24));
    }
    return rows;
}

std::string Compressed(const std::string& bytes) {
    const Owned<libdeflate_compressor> deflater(libdeflate_alloc_compressor(kCompressionLevel));
    std::string packed(libdeflate_zlib_compress_bound(deflater.get(), bytes.size()), '\0');
    // The buffer was sized for the worst case, so it is cut to the length really written.
    packed.resize(libdeflate_zlib_compress(deflater.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

} // namespace

// The reader's quick path expects exactly this shape: one filter and one data chunk.
std::string EncodePng(const Image& image) {
    const std::string layout{8, image.opaque ? Png::kRgb : Png::kRgba, 0, 0, 0};
    return std::string(Png::kSignature) + Chunk("IHDR", BigEndian(image.width) + BigEndian(image.height) + layout) +
           Chunk("IDAT", Compressed(FilteredRows(image))) + Chunk("IEND", "");
}

} // namespace Engine
