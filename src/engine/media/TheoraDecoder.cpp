/*
 * Splits a film held in memory into Theora packets and turns single frames into 32-bit pixels.
 * Open takes the whole file apart with libogg, gives the first three packets to libtheora as
 * headers and keeps the rest as frames. The decoder context carries the picture from one packet to
 * the next, so Decode cannot jump straight to any frame. It steps back to a key frame or to
 * m_NextFrame, the one after the last decoded, and runs forward from there.
 */
#include "engine/media/TheoraDecoder.h"

#include <theora/theoradec.h>

#include <cstring>
#include <optional>

namespace Engine {
namespace {

using Packet = std::vector<unsigned char>;

constexpr std::string_view kSignature = "\x80theora";
constexpr std::size_t kHeaderPackets = 3;
constexpr unsigned kLongestSide = 4096;

// The length is tested before the comparison, which would otherwise read past a short page.
bool StartsTheora(const ogg_page& page) {
    return ogg_page_bos(&page) != 0 && page.body_len >= std::ssize(kSignature) &&
           std::memcmp(page.body, kSignature.data(), kSignature.size()) == 0;
}

/// The packets of the file's first Theora stream.
std::vector<Packet> ReadPackets(std::string_view bytes) {
    std::vector<Packet> packets;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // Without a buffer nothing is written, the loop below finds no page, and Open reports a film
    // without frames.
    if (char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes))) {
        bytes.copy(buffer, bytes.size());
        ogg_sync_wrote(&sync, std::ssize(bytes));
    }

    std::optional<ogg_stream_state> stream;
    ogg_page page;
    // All bytes were handed over above, so 0, a call for more data, means the end. A negative
    // result means that bytes were skipped to find the next page.
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        if (found > 0 && !stream && StartsTheora(page))
            ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // A page with another serial number is refused by ogg_stream_pagein, which is how sound
        // and further films drop out.
        if (found < 0 || !stream || ogg_stream_pagein(&*stream, &page) != 0)
            continue;
        ogg_packet packet;
        // A negative result marks a gap in the stream; the packets after it are still wanted. Each
        // is copied because libogg owns the memory and reuses it.
        while (const int whole = ogg_stream_packetout(&*stream, &packet)) {
            if (whole > 0)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }

    if (stream)
        ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

// Borrows the bytes, so the packet must outlive the view. libtheora accepts the first header only
// when it is marked as the beginning of the stream.
ogg_packet View(Packet& packet, bool isFirst = false) {
    return {.packet = packet.data(), .bytes = std::ssize(packet), .b_o_s = isFirst};
}

bool IsKeyFrame(Packet& packet) {
    ogg_packet view = View(packet);
    return th_packet_iskeyframe(&view) > 0;
}

/// What the three header packets say.
struct Headers {
    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // The destructor frees what the three structures own, on each way out of Open; a copy would
    // free it twice.
    Headers(const Headers&) = delete;
    Headers& operator=(const Headers&) = delete;
    ~Headers() {
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info{};
    th_comment comment{};
    // Allocated by libtheora while it reads the headers, and null until then.
    th_setup_info* setup = nullptr;
};

// Drops the 8 fraction bits. A luma of 255 gives 71350, which is 278 after the shift and is
// clamped to 255.
std::uint32_t ToByte(int channelTimes256) {
    return std::clamp(channelTimes256 >> 8, 0, 255);
}

/// Rec. 601, from studio range.
void ConvertToRgb(const th_img_plane* planes, PixelRect picture, std::uint32_t* result) {
    // The colour planes may be half as wide or high as the luma plane. Luma column 5 then takes
    // its colour from column 2.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    const auto rowOf = [&](int plane, std::ptrdiff_t y) { return planes[plane].data + y * planes[plane].stride; };
    for (int y = picture.y; y < picture.y + picture.height; ++y) {
        const unsigned char* lumas = rowOf(0, y);
        const unsigned char* blues = rowOf(1, y >> shiftY);
        const unsigned char* reds = rowOf(2, y >> shiftY);
        for (int x = picture.x; x < picture.x + picture.width; ++x) {
            // Stretches 16 to 235 over 0 to 255 in 256ths; the 128 is one half, for rounding.
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> shiftX] - 128;
            const int red = reds[x >> shiftX] - 128;
            *result++ = 0xFF000000 | ToByte(luma + 409 * red) << 16 | ToByte(luma - 100 * blue - 208 * red) << 8 |
                        ToByte(luma + 516 * blue);
        }
    }
}

} // namespace

void TheoraDecoder::ContextCloser::operator()(th_dec_ctx* context) const {
    th_decode_free(context);
}

Result<TheoraDecoder> TheoraDecoder::Open(std::string_view bytes) {
    std::vector<Packet> packets = ReadPackets(bytes);
    // At least one frame must remain after the headers, since Decode subtracts 1 from their
    // number.
    if (packets.size() <= kHeaderPackets)
        return Failure{"it holds no Theora frames"};

    Headers headers;
    for (std::size_t i = 0; i < kHeaderPackets; ++i) {
        ogg_packet packet = View(packets[i], i == 0);
        // 0 means that a video packet came where a header was due, so it is refused like an error.
        if (th_decode_headerin(&headers.info, &headers.comment, &headers.setup, &packet) <= 0)
            return Failure{"its headers are damaged"};
    }
    const th_info& info = headers.info;
    // Checked before th_decode_alloc, which reserves memory by the frame size.
    if (std::max(info.frame_width, info.frame_height) > kLongestSide)
        return Failure{"its frames are too large"};

    TheoraDecoder decoder;
    decoder.m_Context.reset(th_decode_alloc(&info, headers.setup));
    if (!decoder.m_Context)
        return Failure{"its headers are damaged"};
    packets.erase(packets.begin(), packets.begin() + kHeaderPackets);
    decoder.m_Frames = std::move(packets);
    decoder.m_Picture = {static_cast<int>(info.pic_x), static_cast<int>(info.pic_y), static_cast<int>(info.pic_width),
                         static_cast<int>(info.pic_height)};
    decoder.m_FramesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    return decoder;
}

void TheoraDecoder::Decode(std::size_t frame, Image& result) {
    frame = std::min(frame, m_Frames.size() - 1);
    // A frame builds on those before it, back to the last key frame or to the one decoded last.
    std::size_t first = frame;
    // With m_NextFrame at 10, a request for 12 steps back to 10 unless 12 or 11 is a key frame,
    // then decodes up to 12.
    while (first > 0 && first != m_NextFrame && !IsKeyFrame(m_Frames[first]))
        --first;
    for (m_NextFrame = first; m_NextFrame <= frame; ++m_NextFrame) {
        const ogg_packet packet = View(m_Frames[m_NextFrame]);
        th_decode_packetin(m_Context.get(), &packet, nullptr);
    }

    result.width = Width();
    result.height = Height();
    result.opaque = true;
    // The fill reaches only newly added pixels, so an image used again keeps its old content if
    // the decoder hands out no planes.
    result.pixels.resize(static_cast<std::size_t>(Width()) * Height(), 0xFF000000);
    th_ycbcr_buffer planes{};
    if (th_decode_ycbcr_out(m_Context.get(), planes) == 0 && planes[0].data)
        ConvertToRgb(planes, m_Picture, result.pixels.data());
}

} // namespace Engine
