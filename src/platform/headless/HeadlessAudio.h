#pragma once

#include "engine/platform/Audio.h"

#include <deque>
#include <optional>
#include <string>

namespace Engine {

/// Makes no sound, but tells what a player would hear.
class HeadlessAudio final : public Audio {
public:
    struct Sound {
        std::string name;
        float volume = 1;
        bool loop = false;
        double fromSeconds = 0;
        bool paused = false;
    };

    std::unique_ptr<Voice> PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                     double fromSeconds) override;
    std::unique_ptr<Voice> PlayEffect(std::shared_ptr<const AudioClip> clip, float volume) override;
    void Reset() override { m_Music.reset(); }

    /// What the music channel holds now.
    std::optional<Sound> Music() const;
    /// The names of the latest effects, the oldest first.
    const std::deque<std::string>& Effects() const { return m_Effects; }
    void ForgetEffects() { m_Effects.clear(); }

private:
    std::weak_ptr<Sound> m_Music;
    std::deque<std::string> m_Effects;
};

} // namespace Engine
