/*
 * Encodes small images of noise as PNG, reads them back and compares the pixels, then checks that
 * cut or altered files are refused. Each image is read twice, once as written and once with an
 * extra chunk, so that both reading paths have to agree.
 */
#include "engine/assets/Png.h"
#include "engine/assets/Image.h"
#include "engine/base/Digest.h"

#include <gmock/gmock.h>

#include <random>

namespace Engine {
namespace {

Image Noise(bool opaque) {
    // The 91 pixels are 13 x 7. The fixed seed gives the same noise on each run, so a failure can
    // be repeated.
    Image image{.width = 13, .height = 7, .opaque = opaque, .pixels = std::vector<std::uint32_t>(91)};
    std::mt19937 random(1);
    for (std::uint32_t& pixel : image.pixels)
        pixel = random() | (opaque ? 0xFF000000U : 0U);
    return image;
}

/// With a chunk that EncodePng never writes, the file takes the general reader.
std::string WithForeignChunk(std::string png) {
    // A PNG chunk is a length, a type, the data and a CRC over type and data. The data is empty
    // here, so the CRC covers the type alone. It is appended with the highest byte first, as the
    // format demands.
    const std::uint32_t crc = Crc32("teSt");
    std::string chunk("\0\0\0\0teSt", 8);
    for (const int shift : {24, 16, 8, 0})
        chunk += static_cast<char>(crc >> shift);
    return png.insert(Png::kHeaderSize, chunk);
}

TEST(PngTest, BothReadersGiveBackThePixelsThatWereWritten) {
    for (const Image& image : {Noise(true), Noise(false)}) {
        for (const std::string& png : {EncodePng(image), WithForeignChunk(EncodePng(image))}) {
            const Result<Image> decoded = DecodePng(png);
            ASSERT_TRUE(decoded) << decoded.Error();
            EXPECT_EQ(decoded->width, image.width);
            EXPECT_EQ(decoded->opaque, image.opaque);
            EXPECT_EQ(decoded->pixels, image.pixels);
        }
    }
}

TEST(PngTest, DamageIsAFailure) {
    const std::string png = EncodePng(Noise(false));
    // The last 16 bytes are the CRC of the image data and the closing chunk of 12 bytes, so each
    // cut below loses some of the data itself.
    const std::size_t endOfData = png.size() - 16;
    for (std::size_t size = 0; size < endOfData; ++size)
        EXPECT_FALSE(DecodePng(png.substr(0, size))) << "cut at " << size;

    // The width follows 8 bytes of signature, 4 of length and 4 of type. Flipping 0x40 in its
    // lowest byte turns 13 into 77.
    constexpr std::size_t kWidthOffset = 16;
    for (const std::size_t offset : {kWidthOffset, kWidthOffset + 3, png.size() / 2}) {
        std::string damaged = png;
        damaged[offset] ^= 0x40;
        EXPECT_FALSE(DecodePng(damaged)) << "changed at " << offset;
    }
}

} // namespace
} // namespace Engine
