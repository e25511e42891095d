#pragma once

#include "engine/platform/Audio.h"

namespace Engine {

/// Sound through SDL_mixer. The device is opened by the first clip played; having none is no error.
class MixerAudio final : public Audio {
public:
    std::unique_ptr<Voice> PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                     double fromSeconds) override;
    std::unique_ptr<Voice> PlayEffect(std::shared_ptr<const AudioClip> clip, float volume) override;
    void Reset() override;

    class Output;

private:
    bool EnsureOpen();

    /// Voices point at it weakly, and so fall silent with it.
    std::shared_ptr<Output> m_Output;
    bool m_HasNoDevice = false;
};

} // namespace Engine
