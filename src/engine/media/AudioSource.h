#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

/// A channel of sound: one clip that can loop, pause and seek, and any number of one-shots over it. It keeps its own
/// time by the platform's clock, so it answers the same with and without a sound device.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the one before, but not the one-shots. Null clears it.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From 0 to 1, for the one-shots as well.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool Loops() const { return m_Loop; }
    void SetLoop(bool loop);
    /// Seconds into the clip.
    double Position() const;
    void SetPosition(double seconds);

    /// Plays the clip from its position, which is 0 after a stop and after its end. Nothing without a clip.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    /// These three act on the clip and the one-shots alike.
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    /// The clip or a one-shot is sounding. Not while paused.
    bool IsPlaying() const;

private:
    /// One clip on its way from start to end.
    struct Playback {
        std::unique_ptr<Voice> voice;
        double length = 0;
        double startedAt = 0; ///< When it would have started, had it never been paused.
        std::optional<double> pausedAt;

        double Elapsed() const;
        void SetPaused(bool paused);
    };

    void OnDisable() override { Stop(); }

    bool IsClipUnderWay() const;
    void DropFinishedPlayback();
    void MoveTo(double position);
    void SetPaused(bool paused);

    float m_Volume = 1;
    bool m_Loop = false;

    std::shared_ptr<const AudioClip> m_Clip;
    double m_StartPosition = 0;
    std::optional<Playback> m_Playback;
    std::vector<Playback> m_OneShots;

    DESCRIBE_COMPONENT(AudioSource, Component, m_Volume, m_Loop)
};

} // namespace Engine
