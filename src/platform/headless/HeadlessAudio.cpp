#include "platform/headless/HeadlessAudio.h"

#include "engine/assets/AudioClip.h"

namespace Engine {
namespace {

/// Enough for any test to look back on, and a long run stays small.
constexpr std::size_t kEffectsRemembered = 256;

/// Keeps a sound, and notes in it what is done to it.
class NotedVoice final : public Voice {
public:
    explicit NotedVoice(std::shared_ptr<HeadlessAudio::Sound> sound) : m_Sound(std::move(sound)) {}

    void SetVolume(float volume) override { m_Sound->volume = volume; }
    void SetPaused(bool paused) override { m_Sound->paused = paused; }

private:
    std::shared_ptr<HeadlessAudio::Sound> m_Sound;
};

} // namespace

std::unique_ptr<Voice> HeadlessAudio::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                                double fromSeconds) {
    auto sound = std::make_shared<Sound>(Sound{clip->name, volume, loop, fromSeconds});
    m_Music = sound;
    return std::make_unique<NotedVoice>(std::move(sound));
}

std::unique_ptr<Voice> HeadlessAudio::PlayEffect(std::shared_ptr<const AudioClip> clip, float /*volume*/) {
    if (m_Effects.size() == kEffectsRemembered)
        m_Effects.pop_front();
    m_Effects.push_back(clip->name);
    return nullptr;
}

std::optional<HeadlessAudio::Sound> HeadlessAudio::Music() const {
    const auto sound = m_Music.lock();
    return sound ? std::optional(*sound) : std::nullopt;
}

} // namespace Engine
