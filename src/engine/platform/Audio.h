#pragma once

#include <memory>

namespace Engine {

class AudioClip;

/// One clip being heard. It falls silent at the clip's end, or when this object dies.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// The sound output. Games play through an AudioSource, which also keeps track of time.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays on the one music channel, in place of what was there. Null when nothing can be heard.
    virtual std::unique_ptr<Voice> PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                             double fromSeconds) = 0;
    /// Plays once, over whatever else is sounding. Null when nothing can be heard.
    virtual std::unique_ptr<Voice> PlayEffect(std::shared_ptr<const AudioClip> clip, float volume) = 0;
    /// Silences every voice and sets the output up afresh, in case the sound device has changed.
    virtual void Reset() = 0;
};

} // namespace Engine
