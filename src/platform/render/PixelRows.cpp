#include "platform/render/PixelRows.h"

#include <cstring>

// The loops are compiled a second time for wide registers, and the loader picks the copy that the processor can run.
// Not under the sanitizers: there g++ 12 miscompiles the closures of a flattened clone, which read a wild pointer.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define PIXEL_LOOP [[gnu::flatten, gnu::target_clones("avx2", "default")]]
#else
#define PIXEL_LOOP [[gnu::flatten]]
#endif

namespace Engine::PixelRows {
namespace {

// Eight pixels at a time, in whatever vector registers the processor has. Each pixel is taken apart into blue with red
// and green with alpha, which leaves every channel 16 bits to be multiplied in.
constexpr std::size_t kBatch = 8;
using Pixels [[gnu::vector_size(32)]] = std::uint32_t;
using Channels [[gnu::vector_size(32)]] = std::uint16_t;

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

/// All ones where a pixel is transparent. A comparison would be done one by one in narrower registers.
Pixels WhereTransparent(Pixels pixels) {
    return 0 - (((pixels >> 24) - 1) >> 31);
}

/// A transparent pixel takes its neighbour's colour first. Its own is usually black, and would darken every edge.
Pixels MixVisible(Pixels from, Pixels to, Pixels weights) {
    const Pixels swap = (from ^ to) & ~kAlpha;
    return Mix(from ^ (swap & WhereTransparent(from)), to ^ (swap & WhereTransparent(to)), weights);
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

/// A rectangle of pixels inside a wider image.
struct Source {
    const std::uint32_t* RowAt(std::ptrdiff_t y) const { return origin + y * stride; }

    const std::uint32_t* origin;
    int stride;
    int width;
    int height;
};

PIXEL_LOOP void SampleAslant(Row result, Source source, Walk walk) {
    ForEachBatch(result, [&](std::size_t /*first*/, std::size_t /*count*/) {
        Pixels topLeft{}, topRight{}, bottomLeft{}, bottomRight{}, across{}, down{};
        for (std::size_t i = 0; i < kBatch; ++i, walk.x += walk.stepX, walk.y += walk.stepY) {
            const Neighbours x(walk.x, source.width);
            const Neighbours y(walk.y, source.height);
            topLeft[i] = source.RowAt(y.first)[x.first];
            topRight[i] = source.RowAt(y.first)[x.second];
            bottomLeft[i] = source.RowAt(y.second)[x.first];
            bottomRight[i] = source.RowAt(y.second)[x.second];
            across[i] = x.weight;
            down[i] = y.weight;
        }
        return MixVisible(MixVisible(topLeft, topRight, across), MixVisible(bottomLeft, bottomRight, across), down);
    });
}

/// The pixels of a line at those places, which must be in order, and the ones to their right. It may read two batches
/// past the last.
std::pair<Pixels, Pixels> PickPairs(const std::uint32_t* line, Pixels places) {
#ifndef __clang__
    // Unless the picture shrinks to less than half, they all lie in two batches, and need only be shuffled.
    if (const std::uint32_t first = places[0]; places[kBatch - 1] - first < 2 * kBatch - 1) {
        const Pixels near = Load(line + first, kBatch);
        const Pixels far = Load(line + first + kBatch, kBatch);
        return {__builtin_shuffle(near, far, places - first), __builtin_shuffle(near, far, places - first + 1)};
    }
#endif
    Pixels lefts{}, rights{};
    for (std::size_t i = 0; i < kBatch; ++i) {
        lefts[i] = line[places[i]];
        rights[i] = line[places[i] + 1];
    }
    return {lefts, rights};
}

/// A level walk stays between the same two rows, so they are mixed once, in order, and only that line is picked from.
PIXEL_LOOP void SampleLevel(Row result, Source source, Walk walk) {
    // The line reaches from the first to the last pixel that whole batches touch, with the source's edges repeated.
    const std::int64_t endX = walk.x + walk.stepX * static_cast<std::int64_t>(result.size() + kBatch);
    const std::ptrdiff_t left = std::min(walk.x, endX) >> Walk::kFractionBits;
    const std::ptrdiff_t right = (std::max(walk.x, endX) >> Walk::kFractionBits) + 2;
    const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(left, 0, source.width - 1);
    const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(right, first + 1, source.width);
    const std::ptrdiff_t start = std::min(left, first);
    // Kept from row to row: asking the allocator for each would make the painters queue for it.
    thread_local std::vector<std::uint32_t> line;
    line.resize(std::max(right, end) - start + 2 * kBatch);

    const Neighbours y(walk.y, source.height);
    const Row inside = Row(line).subspan(first - start, end - first);
    ForEachBatch(inside, [=, top = source.RowAt(y.first) + first,
                          bottom = source.RowAt(y.second) + first](std::size_t at, std::size_t count) {
        return MixVisible(Load(top + at, count), Load(bottom + at, count), Pixels{} + y.weight);
    });
    std::fill(line.data(), inside.data(), inside.front());
    std::fill(inside.data() + inside.size(), line.data() + line.size(), inside.back());

    const auto step = static_cast<std::uint32_t>(walk.stepX);
    auto x = static_cast<std::uint32_t>(walk.x - start * (1 << Walk::kFractionBits));
    ForEachBatch(result, [&, pixels = line.data()](std::size_t /*at*/, std::size_t /*count*/) {
        const Pixels positions = x + Pixels{0, 1, 2, 3, 4, 5, 6, 7} * step;
        x += kBatch * step;
        const auto [lefts, rights] = PickPairs(pixels, positions >> Walk::kFractionBits);
        return MixVisible(lefts, rights, positions >> (Walk::kFractionBits - 8) & 0xFF);
    });
}

} // namespace

PIXEL_LOOP void Fill(Row target, Tint color) {
    const Pixels pixels = Pixels{} + (kAlpha | color.r << 16 | color.g << 8 | color.b);
    const Pixels weights = Pixels{} + Weight<std::uint32_t>(color.a);
    ForEachBatch(target, [=](std::size_t first, std::size_t count) {
        return Mix(Load(&target[first], count), pixels, weights);
    });
}

PIXEL_LOOP void Blend(Row target, const std::uint32_t* source, Tint tint) {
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

void Sample(Row result, const Image& image, PixelRect part, Walk walk) {
    const Source source{&image.pixels[static_cast<std::size_t>(part.y) * image.width + part.x], image.width, part.width,
                        part.height};
    if (walk.stepY == 0)
        SampleLevel(result, source, walk);
    else
        SampleAslant(result, source, walk);
}

} // namespace Engine::PixelRows
