#include "platform/desktop/MixerAudio.h"

#include "engine/assets/AudioClip.h"
#include "engine/base/Log.h"
#include "platform/desktop/Sdl.h"

#include <map>

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
/// 46 ms. Waking the mixer costs as much as mixing, and nothing here is played to a beat.
constexpr int kBufferSamples = 2048;
constexpr int kEffectChannels = 16;
/// Stands for the music among the channel numbers of effects.
constexpr int kMusicChannel = -2;

SDL_RWops* Read(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

void SetChannelVolume(int channel, float volume) {
    const int level = static_cast<int>(SDL_lroundf(volume * MIX_MAX_VOLUME));
    if (channel == kMusicChannel)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(channel, level);
}

/// The clip as the device plays it. The converter leaves its working space in the chunk, four times the sound that
/// a mono clip at half the device's rate comes to, so that is given back.
Mix_Chunk* DecodeEffect(const AudioClip& clip) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(Read(clip), SDL_TRUE);
    if (chunk && chunk->allocated != 0 && chunk->alen > 0) {
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen))
            chunk->abuf = static_cast<Uint8*>(fitted);
    }
    return chunk;
}

void LogUnplayable(const AudioClip& clip) {
    Log::Error("The sound {} cannot be played: {}", clip.name, Mix_GetError());
}

} // namespace

/// An open sound device, and what has been decoded for it.
class MixerAudio::Output {
public:
    Output() { Mix_AllocateChannels(kEffectChannels); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        m_Music.reset();
        m_Chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    /// Takes the place of the music before. Null when the clip is damaged.
    Mix_Music* LoadMusic(std::shared_ptr<const AudioClip> clip) {
        m_Music.reset(Mix_LoadMUS_RW(Read(*clip), SDL_TRUE));
        m_MusicClip = std::move(clip);
        return m_Music.get();
    }

    Mix_Chunk* LoadEffect(const std::shared_ptr<const AudioClip>& clip) {
        // Freeing a chunk also halts the channels that play it, so a chunk stays while it is heard.
        std::erase_if(m_Chunks, [](const auto& item) { return item.first.expired() && Mix_Playing(-1) == 0; });
        SdlOwned<Mix_Chunk>& chunk = m_Chunks[clip];
        if (!chunk)
            chunk.reset(DecodeEffect(*clip));
        return chunk.get();
    }

    /// The voice that each channel was last given to; an earlier one has no say any more.
    std::map<int, const Voice*> owners;

private:
    std::shared_ptr<const AudioClip> m_MusicClip; ///< Music is decoded from its bytes as it plays.
    SdlOwned<Mix_Music> m_Music;
    std::map<std::weak_ptr<const AudioClip>, SdlOwned<Mix_Chunk>, std::owner_less<>> m_Chunks;
};

namespace {

/// Controls one channel, until that is given to another voice or the device is closed.
class MixerVoice final : public Voice {
public:
    MixerVoice(const std::shared_ptr<MixerAudio::Output>& output, int channel) : m_Output(output), m_Channel(channel) {
        output->owners[channel] = this;
    }
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;
    ~MixerVoice() override {
        if (!OwnsChannel())
            return;
        if (m_Channel == kMusicChannel)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(m_Channel);
    }

    void SetVolume(float volume) override {
        if (OwnsChannel())
            SetChannelVolume(m_Channel, volume);
    }

    void SetPaused(bool paused) override {
        if (!OwnsChannel())
            return;
        if (m_Channel == kMusicChannel)
            (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
        else
            (paused ? Mix_Pause : Mix_Resume)(m_Channel);
    }

private:
    bool OwnsChannel() const {
        const auto output = m_Output.lock();
        return output && output->owners[m_Channel] == this;
    }

    std::weak_ptr<MixerAudio::Output> m_Output;
    int m_Channel;
};

} // namespace

std::unique_ptr<Voice> MixerAudio::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                             double fromSeconds) {
    if (!EnsureOpen())
        return nullptr;
    Mix_Music* music = m_Output->LoadMusic(clip);
    SetChannelVolume(kMusicChannel, volume);
    if (!music || Mix_FadeInMusicPos(music, loop ? -1 : 1, 0, fromSeconds) != 0) {
        LogUnplayable(*clip);
        return nullptr;
    }
    return std::make_unique<MixerVoice>(m_Output, kMusicChannel);
}

std::unique_ptr<Voice> MixerAudio::PlayEffect(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!EnsureOpen())
        return nullptr;
    Mix_Chunk* chunk = m_Output->LoadEffect(clip);
    if (!chunk) {
        LogUnplayable(*clip);
        return nullptr;
    }
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) // One more among so many would not be heard.
        return nullptr;
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, 0);
    return std::make_unique<MixerVoice>(m_Output, channel);
}

void MixerAudio::Reset() {
    m_Output.reset();
    m_HasNoDevice = false;
}

bool MixerAudio::EnsureOpen() {
    if (m_Output || m_HasNoDevice)
        return !m_HasNoDevice;
    m_HasNoDevice = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0;
    if (m_HasNoDevice) {
        Log::Info("Playing without sound: {}", Mix_GetError());
        return false;
    }
    m_Output = std::make_shared<Output>();
    return true;
}

} // namespace Engine
