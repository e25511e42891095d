#include "engine/assets/Image.h"
#include "engine/assets/Png.h"
#include "engine/base/CHandles.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {

namespace {

static_assert(std::endian::native == std::endian::little, "libpng's BGRA is taken as 0xAARRGGBB");

constexpr std::size_t kChunkFrameSize = 12; // Length and type before the data, checksum after it.

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, 4))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// The compressed rows, when one IDAT chunk is all that lies between the header and the end.
std::optional<std::string_view> OnlyDataChunk(std::string_view bytes) {
    const std::string_view chunks = bytes.substr(Png::kHeaderSize);
    const std::size_t size = BigEndianAt(chunks, 0);
    if (chunks.size() != size + 2 * kChunkFrameSize || chunks.substr(4, 4) != "IDAT")
        return std::nullopt;
    return chunks.substr(8, size);
}

/// Adds the row above, byte by byte: one 16-byte register at a time.
void AddRowAbove(std::uint8_t* row, const std::uint8_t* stored, std::size_t size) {
    using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
    std::size_t i = 0;
    for (; i + sizeof(Bytes) <= size; i += sizeof(Bytes)) {
        Bytes a, b;
        std::memcpy(&a, row + i, sizeof(Bytes));
        std::memcpy(&b, stored + i, sizeof(Bytes));
        a += b;
        std::memcpy(row + i, &a, sizeof(Bytes));
    }
    for (; i < size; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + stored[i]);
}

/// Red, green, blue and perhaps alpha in that order, as 0xAARRGGBB.
template <int Channels>
void ToPixels(const std::uint8_t* row, std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, row += Channels) {
        const std::uint32_t alpha = Channels == 4 ? row[3] : 0xFF;
        pixels[i] = alpha << 24 | std::uint32_t{row[0]} << 16 | std::uint32_t{row[1]} << 8 | row[2];
    }
}

/// Reads only what EncodePng writes, which is all the packed art, in a fraction of libpng's time.
std::optional<Image> DecodeOwn(std::string_view bytes, const Png::Header& header) {
    const std::optional<std::string_view> data = OnlyDataChunk(bytes);
    if (!data || header.channels == 0)
        return std::nullopt;

    const std::size_t width = header.width;
    const std::size_t stride = 1 + width * header.channels;
    const std::size_t size = stride * header.height;
    const std::size_t pixelCount = width * header.height;

    // Touching fresh memory costs more than decoding, so the stored rows go into the far end of the image's own
    // buffer. The pixels, written from the near end, never overtake them.
    Image image{.width = header.width, .height = header.height, .opaque = header.channels == 3};
    image.pixels.resize(pixelCount + header.height);
    std::uint8_t* stored = reinterpret_cast<std::uint8_t*>(image.pixels.data() + image.pixels.size()) - size;
    const Owned<libdeflate_decompressor> inflater(libdeflate_alloc_decompressor());
    if (libdeflate_zlib_decompress(inflater.get(), data->data(), data->size(), stored, size, nullptr) !=
        LIBDEFLATE_SUCCESS)
        return std::nullopt;

    std::vector<std::uint8_t> row(stride - 1);
    for (std::size_t start = 0; start < pixelCount; start += width, stored += stride) {
        if (*stored != Png::kFilterUp)
            return std::nullopt;
        AddRowAbove(row.data(), stored + 1, row.size());
        (image.opaque ? ToPixels<3> : ToPixels<4>)(row.data(), &image.pixels[start], width);
    }
    image.pixels.resize(pixelCount);
    return image;
}

Result<Image> DecodeAny(std::string_view bytes) {
    // libpng frees what it holds on every failure and at the end of the read.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0)
        return Failure{png.message};

    Image image{.width = static_cast<int>(png.width), .height = static_cast<int>(png.height)};
    image.pixels.resize(std::size_t{png.width} * png.height);
    png.format = PNG_FORMAT_BGRA;
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0)
        return Failure{png.message};
    image.opaque = std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    return image;
}

} // namespace

std::optional<Png::Header> Png::ReadHeader(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = BigEndianAt(bytes, 16);
    const std::uint32_t height = BigEndianAt(bytes, 20);
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide)
        return std::nullopt;

    const char depth = bytes[24];
    const char colorType = bytes[25];
    const bool interlaced = bytes[28] != 0;
    Header header{.width = static_cast<int>(width), .height = static_cast<int>(height)};
    if (depth == 8 && !interlaced && (colorType == kRgb || colorType == kRgba))
        header.channels = colorType == kRgb ? 3 : 4;
    return header;
}

Result<Image> DecodePng(std::string_view bytes) {
    const std::optional<Png::Header> header = Png::ReadHeader(bytes);
    if (!header)
        return Failure{"not a PNG of a usable size"};
    if (std::optional<Image> image = DecodeOwn(bytes, *header))
        return std::move(*image);
    return DecodeAny(bytes);
}

} // namespace Engine
