/*
 * Recognises Ogg by the first four bytes and takes every other clip for WAV. A length is samples
 * over sample rate for Ogg, and data bytes over bytes per second for WAV.
 */
#include "engine/media/ClipInfo.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Engine {
namespace {

constexpr std::string_view kOggPage = "OggS";

/// A little-endian number; 0 when the bytes end too soon.
double NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size())
        return 0;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < size; ++i)
        number |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return static_cast<double>(number);
}

/// The first packet gives the sample rate, and the last page the number of samples.
double OggLength(std::string_view bytes) {
    const std::size_t header = bytes.find("\x01vorbis");
    if (header == std::string_view::npos)
        return 0;
    // The rate follows 7 bytes of signature, 4 of version and 1 of channel count.
    const double rate = NumberAt(bytes, header + 12, 4);
    // A page's sample position lies 6 bytes into it. With 441000 samples at a rate of 44100 the
    // clip lasts 10 seconds.
    return rate == 0 ? 0 : NumberAt(bytes, bytes.rfind(kOggPage) + 6, 8) / rate;
}

double WavLength(std::string_view bytes) {
    double bytesPerSecond = 0;
    // The first chunk follows the 12 bytes of the RIFF header.
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
        const std::string_view name = bytes.substr(chunk, 4);
        const std::size_t body = chunk + 8;
        // Cut to the bytes that are left, so a truncated file counts only the sound it holds.
        const std::size_t size = std::min(static_cast<std::size_t>(NumberAt(bytes, chunk + 4, 4)), bytes.size() - body);
        if (name == "fmt ")
            bytesPerSecond = NumberAt(bytes, body + 8, 4);
        if (name == "data" && bytesPerSecond > 0)
            return static_cast<double>(size) / bytesPerSecond;
        // Chunks are padded to an even size: a body of 5 bytes takes up 6.
        chunk = body + size + size % 2;
    }
    return 0;
}

} // namespace

bool IsOgg(const AudioClip& clip) {
    return clip.bytes.starts_with(kOggPage);
}

double LengthInSeconds(const AudioClip& clip) {
    return IsOgg(clip) ? OggLength(clip.bytes) : WavLength(clip.bytes);
}

} // namespace Engine
