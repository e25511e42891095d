#include "platform/render/PixelRows.h"

#include <cstring>

namespace Engine::PixelRows {
namespace {

// Four pixels at a time, in whatever vector registers the processor has. Each pixel is taken apart into blue with red
// and green with alpha, which leaves every channel 16 bits to be multiplied in.
constexpr std::size_t kBatch = 4;
using Pixels [[gnu::vector_size(16)]] = std::uint32_t;
using Channels [[gnu::vector_size(16)]] = std::uint16_t;

constexpr std::uint32_t kAlpha = 0xFF000000;

Channels AsChannels(Pixels pixels) {
    return __builtin_bit_cast(Channels, pixels);
}

Channels BlueRed(Pixels pixels) {
    return AsChannels(pixels) & 0xFF;
}

Channels GreenAlpha(Pixels pixels) {
    return AsChannels(pixels) >> 8;
}

/// Puts pixels together again from channels that are 256 times too large.
Pixels Join(Channels blueRed, Channels greenAlpha) {
    return __builtin_bit_cast(Pixels, (blueRed >> 8) | (greenAlpha & 0xFF00));
}

/// From 0..255 to 0..256, so that a shift can stand in for the division.
template <class T>
T Weight(T byte) {
    return byte + (byte >> 7);
}

/// Weights run from 0, all `from`, to 256, all `to`.
Pixels Mix(Pixels from, Pixels to, Pixels weights) {
    const Channels share = AsChannels(weights | weights << 16);
    const Channels rest = 256 - share;
    return Join(BlueRed(from) * rest + BlueRed(to) * share + 128,
                GreenAlpha(from) * rest + GreenAlpha(to) * share + 128);
}

/// A transparent pixel takes its neighbour's colour first. Its own is usually black, and would darken every edge.
Pixels MixVisible(Pixels from, Pixels to, Pixels weights) {
    return Mix((from & kAlpha) == 0 ? to & ~kAlpha : from, (to & kAlpha) == 0 ? from & ~kAlpha : to, weights);
}

Pixels Load(const std::uint32_t* source, std::size_t count) {
    Pixels pixels{};
    std::memcpy(&pixels, source, count * sizeof(std::uint32_t));
    return pixels;
}

/// Sets each batch of the row to compute(first index, count). Only the last batch can be short.
template <class Compute>
void ForEachBatch(Row row, Compute compute) {
    const auto run = [&] [[gnu::always_inline]] (std::size_t first, std::size_t count) {
        const Pixels pixels = compute(first, count);
        std::memcpy(row.data() + first, &pixels, count * sizeof(std::uint32_t));
    };
    const std::size_t whole = row.size() - row.size() % kBatch;
    for (std::size_t first = 0; first < whole; first += kBatch)
        run(first, kBatch);
    if (whole < row.size())
        run(whole, row.size() - whole);
}

/// The two pixels that a position lies between along one axis, and how near it is to the second.
struct Neighbours {
    Neighbours(std::int64_t position, int size) {
        position = std::clamp<std::int64_t>(position, 0, std::int64_t{size - 1} << Walk::kFractionBits);
        first = position >> Walk::kFractionBits;
        weight = (position >> (Walk::kFractionBits - 8)) & 0xFF;
        second = first + (weight != 0);
    }

    std::ptrdiff_t first;
    std::ptrdiff_t second;
    std::uint32_t weight;
};

} // namespace

[[gnu::flatten]] void Fill(Row target, Tint color) {
    const Pixels pixels = Pixels{} + (kAlpha | color.r << 16 | color.g << 8 | color.b);
    const Pixels weights = Pixels{} + Weight<std::uint32_t>(color.a);
    ForEachBatch(target, [=](std::size_t first, std::size_t count) {
        return Mix(Load(&target[first], count), pixels, weights);
    });
}

[[gnu::flatten]] void Blend(Row target, const std::uint32_t* source, Tint tint) {
    const bool isTinted = tint != Tint{};
    const Channels blueRed = Weight(AsChannels(Pixels{} + (tint.r << 16 | tint.b)));
    const Channels greenAlpha = Weight(AsChannels(Pixels{} + (tint.a << 16 | tint.g)));
    ForEachBatch(target, [=](std::size_t first, std::size_t count) {
        Pixels pixels = Load(source + first, count);
        if (isTinted)
            pixels = Join(BlueRed(pixels) * blueRed, GreenAlpha(pixels) * greenAlpha);
        return Mix(Load(&target[first], count), pixels, Weight(pixels >> 24)) | kAlpha;
    });
}

[[gnu::flatten]] void Sample(Row result, const Image& image, PixelRect part, Walk walk) {
    const std::ptrdiff_t stride = image.width;
    const std::uint32_t* origin = image.pixels.data() + part.y * stride + part.x;
    ForEachBatch(result, [&](std::size_t /*first*/, std::size_t /*count*/) {
        Pixels topLeft{}, topRight{}, bottomLeft{}, bottomRight{}, across{}, down{};
        for (std::size_t i = 0; i < kBatch; ++i, walk.x += walk.stepX, walk.y += walk.stepY) {
            const Neighbours x(walk.x, part.width);
            const Neighbours y(walk.y, part.height);
            topLeft[i] = origin[y.first * stride + x.first];
            topRight[i] = origin[y.first * stride + x.second];
            bottomLeft[i] = origin[y.second * stride + x.first];
            bottomRight[i] = origin[y.second * stride + x.second];
            across[i] = x.weight;
            down[i] = y.weight;
        }
        return MixVisible(MixVisible(topLeft, topRight, across), MixVisible(bottomLeft, bottomRight, across), down);
    });
}

} // namespace Engine::PixelRows
