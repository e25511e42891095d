#pragma once

#include "engine/assets/VideoClip.h"
#include "engine/widgets/TextureView.h"

namespace Engine {

class VideoPicture;

/// Shows a silent film, once, in a TextureView. It plays from the start whenever it is running and given a clip, or
/// starts running with one.
class VideoPlayer : public Component {
public:
    const std::shared_ptr<const VideoClip>& Clip() const { return m_Clip; }
    /// Null stops the film.
    void SetClip(std::shared_ptr<const VideoClip> clip);

    bool IsPlaying() const { return m_IsPlaying; }
    /// The last frame stays in the view. A damaged film, which is logged, ends in its first frame.
    Event<VideoPlayer&>& OnFinished() { return m_OnFinished; }

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void Update() override;

    void Play();
    void Stop();

    Handle<TextureView> m_View;

    std::shared_ptr<const VideoClip> m_Clip;
    std::shared_ptr<VideoPicture> m_Picture;
    double m_Seconds = 0;
    bool m_IsPlaying = false;
    Event<VideoPlayer&> m_OnFinished;

    DESCRIBE_COMPONENT(VideoPlayer, Component, m_View)
};

} // namespace Engine
