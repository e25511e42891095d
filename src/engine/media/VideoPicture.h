#pragma once

#include "engine/assets/Picture.h"
#include "engine/media/TheoraDecoder.h"

namespace Engine {

/// One moment of a film. A frame is decoded only when a renderer asks for it, so a film nobody draws costs nothing.
class VideoPicture final : public Picture {
public:
    VideoPicture(std::string name, TheoraDecoder decoder)
        : Picture(std::move(name), decoder.Width(), decoder.Height()), m_Decoder(std::move(decoder)) {}

    double LengthInSeconds() const { return static_cast<double>(m_Decoder.FrameCount()) / m_Decoder.FramesPerSecond(); }
    void MoveTo(double seconds) {
        m_Frame = std::min(static_cast<std::size_t>(seconds * m_Decoder.FramesPerSecond()), m_Decoder.FrameCount() - 1);
    }

    std::uint64_t Version() const override { return m_Frame; }
    std::shared_ptr<const Image> Pixels() const override {
        m_Decoder.Decode(m_Frame, *m_Image);
        return m_Image;
    }

private:
    mutable TheoraDecoder m_Decoder;
    std::shared_ptr<Image> m_Image = std::make_shared<Image>();
    std::size_t m_Frame = 0;
};

} // namespace Engine
