#pragma once

#include "engine/media/AudioSource.h"
#include "framework/assets/BundleName.h"
#include "framework/core/Singletons.h"
#include "framework/sound/SoundEffect.h"

#include <map>

namespace Yarrow8 {

/// Plays looping music and overlapping effects by name: built in, or from a bundle when one is given. An empty name,
/// a missing clip and a channel that was never bound all play nothing.
class SoundManager : public SingletonSceneObject<SoundManager> {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    static constexpr float kBGM_FADE_TIME = 0.5F;

    /// Listens to the focus. A restart drops all listeners, so it calls this again.
    void Initialization() override;
    void DisposeObject() override;
    /// Stops every sound and forgets the clips.
    void Clear();
    /// Clips are read when they are first played, so there is nothing to load ahead.
    void LoadResource() {}
    /// Sets the output up afresh. That cuts every sound, but the music keeps its place.
    void AudioReset();

    void SetAudioSourceForBGMTag(std::string_view tag);
    void SetAudioSourceForEffectTag(std::string_view tag);
    void SetAudioSourceForStoryEffectTag(std::string_view tag);
    void SetAudioSourceForVoiceTag(std::string_view tag);
    void SetBGMRootPath(std::string path) { m_BGMRootPath = std::move(path); }
    void SetEffectRootPath(std::string path) { m_EffectRootPath = std::move(path); }
    void SetVoiceRootPath(std::string path) { m_VoiceRootPath = std::move(path); }

    /// These start the music from its beginning, and fade it in.
    void PlayBGM(const BundleName& bundle, std::string_view key);
    void PlayBGM(std::string_view key);
    void PlayBGM(DescribedEnum auto key) { PlayBGM(EnumName(key)); }
    void PlayBGM(Clip clip);
    /// The same, unless that music is playing already.
    void CheckPlayBGM(const BundleName& bundle, std::string_view name);
    void CheckPlayBGM(std::string_view name);
    void CheckPlayBGM(DescribedEnum auto key) { CheckPlayBGM(EnumName(key)); }
    /// Goes on with the channel's clip from where it is.
    void PlayBGM();
    /// Stops playing music and takes its clip off the channel. The other form leaves the clip there.
    void StopBGM();
    void StopBGM(bool fadeOut);
    void PauseBGM();
    void ResumeBGM() { PlayBGM(); }
    void SetBGMVolume(float volume);
    float GetBGMVolume() const { return m_BGMVolume; }
    void SetBGMLoopChange();

    /// A volume other than 1 becomes the channel's, and stays.
    void PlayEffect(kSOUND_EFFECT key, float volume = 1) { PlayEffect(EnumName(key), volume); }
    void PlayEffect(std::string_view key, float volume = 1);
    void PlayEffect(const BundleName& bundle, kSOUND_EFFECT key, float volume = 1);
    void PlayEffect(const BundleName& bundle, std::string_view key, float volume = 1);
    void PlayEffect(const Clip& clip, float volume = 1);
    void StopEffect();
    void PauseEffect();
    void ResumeEffect();
    void SetEffectVolume(float volume);
    float GetEffectVolume() const;

    /// On a channel of their own, one at a time, by their whole path.
    void PlayStoryEffect(std::string_view key, float volume = 1);
    void PlayStoryEffect(const BundleName& bundle, std::string_view key, float volume = 1);
    void StopStoryEffect();
    void SetStoryEffectVolume(float volume);

    /// Gives the clip's length in seconds, or 0 when nothing plays.
    float PlayVoice(const BundleName& bundle, std::string_view fileName, std::string_view extension);
    void StopVoice();
    void PauseVoice();
    void ResumeVoice();
    bool IsPlayVoice() const;
    void SetVoiceVolume(float volume);

private:
    /// A null clip records a name that was not found, so that it is not looked for again.
    using ClipCache = std::map<std::string, Clip, std::less<>>;

    static Clip BuiltInClip(ClipCache& cache, const std::string& root, std::string_view key);
    static Clip BundleClip(ClipCache& cache, const BundleName& bundle, const std::string& root, std::string_view key,
                           std::string_view extension);

    void OnFocusChanged(bool focused);
    bool IsMusicOn() const;
    bool IsMusicOn(std::string_view name) const;
    void StartFade(float target, bool thenStop);
    Routine Fade(float target, bool thenStop);
    void PlayStoryClip(Clip clip, float volume);

    ClipCache m_DicOfBGM;
    ClipCache m_DicOfEffect;
    Handle<AudioSource> m_AudioSourceForBGM;
    Handle<AudioSource> m_AudioSourceForEffect;
    Handle<AudioSource> m_AudioSourceForStoryEffect;
    Handle<AudioSource> m_AudioSourceForVoice;
    std::string m_BGMRootPath;
    std::string m_EffectRootPath;
    std::string m_VoiceRootPath;
    float m_BGMVolume = 1;
    bool m_PausedByFocus = false;
    RoutineHandle m_Fade;
    Subscription m_Focus;
};

} // namespace Yarrow8
