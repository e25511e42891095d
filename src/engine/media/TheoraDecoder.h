#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Math.h"

#include <memory>

struct th_dec_ctx;

namespace Engine {

/// Reads the frames of an Ogg Theora film. Other streams in the file are passed over.
class TheoraDecoder {
public:
    static Result<TheoraDecoder> Open(std::string_view bytes);

    int Width() const { return m_Picture.width; }
    int Height() const { return m_Picture.height; }
    std::size_t FrameCount() const { return m_Frames.size(); }
    double FramesPerSecond() const { return m_FramesPerSecond; }

    /// Quickest when frames are asked for in order. A damaged frame repeats the one before.
    void Decode(std::size_t frame, Image& result);

private:
    using Packet = std::vector<unsigned char>;

    struct ContextCloser {
        void operator()(th_dec_ctx* context) const;
    };

    std::unique_ptr<th_dec_ctx, ContextCloser> m_Context;
    std::vector<Packet> m_Frames;
    PixelRect m_Picture; ///< The part of a coded frame that is shown.
    double m_FramesPerSecond = 0;
    std::size_t m_NextFrame = 0;
};

} // namespace Engine
