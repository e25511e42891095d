/*
 * Adds up unscaled frame time and moves the picture to it, leaving the decoding to whoever asks
 * for the pixels. A film that cannot be opened still counts as playing, without a picture, so the
 * next Update raises m_OnFinished for it too.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/media/VideoPicture.h"
#include "engine/runtime/Time.h"

namespace Engine {

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    Stop();
    m_Clip = std::move(clip);
    if (IsRunning())
        Play();
}

void VideoPlayer::Update() {
    if (!m_IsPlaying)
        return;
    m_Seconds += Time::UnscaledDelta();
    if (m_Picture) {
        m_Picture->MoveTo(m_Seconds);
        if (m_Seconds < m_Picture->LengthInSeconds())
            return;
    }
    // Cleared before the event, so that a handler that sets another clip does not have its new
    // start undone.
    m_IsPlaying = false;
    m_OnFinished.Raise(*this);
}

void VideoPlayer::Play() {
    if (!m_Clip)
        return;
    m_IsPlaying = true;
    m_Seconds = 0;

    Result<TheoraDecoder> decoder = TheoraDecoder::Open(m_Clip->bytes);
    if (!decoder) {
        Log::Error("The film {} cannot be played: {}", m_Clip->name, decoder.Error());
        return;
    }
    m_Picture = std::make_shared<VideoPicture>(m_Clip->name, std::move(*decoder));
    if (m_View)
        m_View->SetPicture(m_Picture);
}

void VideoPlayer::Stop() {
    m_IsPlaying = false;
    if (m_Picture && m_View)
        m_View->SetPicture(nullptr);
    m_Picture.reset();
}

} // namespace Engine
