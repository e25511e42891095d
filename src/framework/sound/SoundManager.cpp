/*
 * Plays music, effects, story effects and voices, each kind on its own audio source, which is
 * found by a tag and stays silent until then. Names become clips through two caches, one for music
 * and one for both kinds of effect, while voices bypass them. Cue readies a source for a sound,
 * but music goes through PlayBGM, which fades it in with a routine. Music paused by a loss of
 * focus still counts as on, so that it can resume when the focus returns.
 */
#include "framework/sound/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/media/ClipInfo.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Time.h"
#include "framework/assets/ResourceManager.h"
#include "framework/core/GameManager.h"
#include "framework/util/UtilManager.h"

namespace Yarrow8 {
namespace {

constexpr std::string_view kMusicExtension = ".ogg";
constexpr std::string_view kEffectExtension = ".wav";

template <class Cache, class Load>
SoundManager::Clip CachedClip(Cache& cache, std::string_view key, const Load& load) {
    if (key.empty())
        return nullptr;
    // A failed load leaves its empty clip in the cache, so a missing sound is looked up and logged
    // once, until the cache is cleared.
    const auto [entry, isNew] = cache.try_emplace(std::string(key));
    if (isNew) {
        entry->second = load();
        if (!entry->second)
            Log::Warning("There is no sound \"{}\"", key);
    }
    return entry->second;
}

/// Calls a method of the channel, if it is bound.
template <class... Args>
void OnChannel(const Handle<AudioSource>& channel, void (AudioSource::*method)(Args...), Args... args) {
    if (channel)
        (*channel.*method)(args...);
}

/// Puts the clip on the channel. False when there is nothing to hear.
bool Cue(const Handle<AudioSource>& channel, SoundManager::Clip clip, float volume) {
    // A source at volume 0 is muted and refuses the clip, even when the caller asks for a louder
    // volume.
    if (!clip || !channel || channel->Volume() == 0)
        return false;
    // A volume of 1 means "as the source is set"; another value replaces that setting and stays.
    // On a source at 0.5, a sound asked for at 1 plays at 0.5, and one asked for at 0.8 sets the
    // source to 0.8.
    if (volume != 1)
        channel->SetVolume(volume);
    channel->SetClip(std::move(clip));
    channel->SetPosition(0);
    return true;
}

} // namespace

void SoundManager::Initialization() {
    // The listener captures this, so DisposeObject resets m_Focus before it destroys the object.
    m_Focus = GameManager::Instance().AddApplicationFocusEvent([this](bool focused) { OnFocusChanged(focused); });
}

void SoundManager::DisposeObject() {
    m_DicOfBGM.clear();
    m_DicOfEffect.clear();
    m_Focus.Reset();
    SingletonSceneObject::DisposeObject();
}

void SoundManager::Clear() {
    StopBGM();
    StopEffect();
    StopVoice();
    m_DicOfBGM.clear();
    m_DicOfEffect.clear();
}

void SoundManager::AudioReset() {
    // Read before the reset and the stop, which may lose it, and written back last, so that
    // resumed music goes on from the same place.
    const double position = m_AudioSourceForBGM ? m_AudioSourceForBGM->Position() : 0;
    App().GetPlatform().GetAudio().Reset();
    OnChannel(m_AudioSourceForBGM, &AudioSource::Stop);
    OnChannel(m_AudioSourceForEffect, &AudioSource::Stop);
    OnChannel(m_AudioSourceForBGM, &AudioSource::SetPosition, position);
}

void SoundManager::OnFocusChanged(bool focused) {
    if (!focused) {
        // Music that the focus has already paused counts as on too, so a second loss in a row does
        // not drop the flag.
        m_PausedByFocus = IsMusicOn();
        OnChannel(m_AudioSourceForBGM, &AudioSource::Pause);
        return;
    }
    // Asked before the flag is cleared: paused music is not playing, and only the flag makes the
    // answer true.
    const bool shouldResume = IsMusicOn();
    m_PausedByFocus = false;
    AudioReset();
    if (shouldResume)
        PlayBGM();
}

SoundManager::Clip SoundManager::BuiltInClip(ClipCache& cache, const std::string& root, std::string_view key) {
    return CachedClip(cache, key, [&] { return ResourceManager::LoadResource<AudioClip>(root + std::string(key)); });
}

SoundManager::Clip SoundManager::BundleClip(ClipCache& cache, const BundleName& bundle, const std::string& root,
                                            std::string_view key, std::string_view extension) {
    return CachedClip(
        cache, key, [&] { return ResourceManager::LoadBundle<AudioClip>(bundle, root + std::string(key), extension); });
}

void SoundManager::SetAudioSourceForBGMTag(std::string_view tag) {
    m_AudioSourceForBGM = UtilManager::FindObject<AudioSource>(tag);
}

void SoundManager::SetAudioSourceForEffectTag(std::string_view tag) {
    m_AudioSourceForEffect = UtilManager::FindObject<AudioSource>(tag);
}

void SoundManager::SetAudioSourceForStoryEffectTag(std::string_view tag) {
    m_AudioSourceForStoryEffect = UtilManager::FindObject<AudioSource>(tag);
}

void SoundManager::SetAudioSourceForVoiceTag(std::string_view tag) {
    m_AudioSourceForVoice = UtilManager::FindObject<AudioSource>(tag);
}

// Music.

void SoundManager::PlayBGM(const BundleName& bundle, std::string_view key) {
    PlayBGM(BundleClip(m_DicOfBGM, bundle, m_BGMRootPath, key, kMusicExtension));
}

void SoundManager::PlayBGM(std::string_view key) {
    PlayBGM(BuiltInClip(m_DicOfBGM, m_BGMRootPath, key));
}

// New music starts here, whether its clip came from a bundle or is built in. Without a clip, the
// present music plays on.
void SoundManager::PlayBGM(Clip clip) {
    if (!clip || !m_AudioSourceForBGM)
        return;
    AudioSource& music = *m_AudioSourceForBGM;
    music.Stop();
    // Fade begins at the volume it finds on the source, so this 0 is what makes the music rise
    // from silence.
    music.SetVolume(0);
    music.SetClip(std::move(clip));
    music.SetLoop(true);
    music.Play();
    StartFade(m_BGMVolume, false);
}

void SoundManager::CheckPlayBGM(const BundleName& bundle, std::string_view name) {
    // Music of that name plays on without a restart or a new fade, also when only the focus has
    // paused it.
    if (!IsMusicOn(name))
        PlayBGM(bundle, name);
}

void SoundManager::CheckPlayBGM(std::string_view name) {
    if (!IsMusicOn(name))
        PlayBGM(name);
}

void SoundManager::PlayBGM() {
    OnChannel(m_AudioSourceForBGM, &AudioSource::Play);
}

void SoundManager::StopBGM() {
    // This also proves that the source is bound, which the direct use of it below needs.
    if (!IsMusicOn())
        return;
    StopBGM(false);
    m_AudioSourceForBGM->SetClip(nullptr);
}

void SoundManager::StopBGM(bool fadeOut) {
    if (!IsMusicOn())
        return;
    if (fadeOut) {
        // The fade calls this method again, with false, once it has reached 0.
        StartFade(0, true);
        return;
    }
    // Without this, the return of the focus would start the stopped music again.
    m_PausedByFocus = false;
    m_AudioSourceForBGM->Stop();
}

void SoundManager::PauseBGM() {
    // A pause that was asked for outlasts the return of the focus.
    m_PausedByFocus = false;
    OnChannel(m_AudioSourceForBGM, &AudioSource::Pause);
}

void SoundManager::SetBGMVolume(float volume) {
    // Kept as the level to which the next music fades in.
    m_BGMVolume = volume;
    OnChannel(m_AudioSourceForBGM, &AudioSource::SetVolume, volume);
}

void SoundManager::SetBGMLoopChange() {
    if (m_AudioSourceForBGM)
        m_AudioSourceForBGM->SetLoop(!m_AudioSourceForBGM->Loops());
}

bool SoundManager::IsMusicOn() const {
    return m_AudioSourceForBGM && (m_PausedByFocus || m_AudioSourceForBGM->IsPlaying());
}

bool SoundManager::IsMusicOn(std::string_view name) const {
    return IsMusicOn() && m_AudioSourceForBGM->Clip() && m_AudioSourceForBGM->Clip()->name == name;
}

void SoundManager::StartFade(float target, bool thenStop) {
    // An older fade must end first. It would set the volume against the new one, and a fade-out
    // would at last stop the music that has just begun.
    m_Fade.Stop();
    m_Fade = StartRoutine(Fade(target, thenStop));
}

Routine SoundManager::Fade(float target, bool thenStop) {
    // Both callers of StartFade have checked the source. The loop goes through OnChannel, as the
    // source may vanish between two frames.
    const float start = m_AudioSourceForBGM->Volume();
    // The volume is set before the time is checked, so the last step lands on the target. In a
    // fade from 0.8 to 0, half of kBGM_FADE_TIME gives 0.4, and a frame that overshoots the end is
    // clamped and gives 0.
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        const float volume = Lerp(start, target, Clamp01(elapsed / kBGM_FADE_TIME));
        OnChannel(m_AudioSourceForBGM, &AudioSource::SetVolume, volume);
        if (elapsed >= kBGM_FADE_TIME)
            break;
        co_await NextFrame{};
    }
    // The clip stays on the source after this, unlike after StopBGM without an argument.
    if (thenStop)
        StopBGM(false);
}

// Effects.

void SoundManager::PlayEffect(std::string_view key, float volume) {
    PlayEffect(BuiltInClip(m_DicOfEffect, m_EffectRootPath, key), volume);
}

void SoundManager::PlayEffect(const BundleName& bundle, kSOUND_EFFECT key, float volume) {
    PlayEffect(bundle, EnumName(key), volume);
}

void SoundManager::PlayEffect(const BundleName& bundle, std::string_view key, float volume) {
    PlayEffect(BundleClip(m_DicOfEffect, bundle, m_EffectRootPath, key, kEffectExtension), volume);
}

void SoundManager::PlayEffect(const Clip& clip, float volume) {
    // Cue gets a copy of the clip, which PlayOneShot needs as well. The one left on the source is
    // what ResumeEffect looks for.
    if (Cue(m_AudioSourceForEffect, clip, volume))
        m_AudioSourceForEffect->PlayOneShot(clip);
}

void SoundManager::StopEffect() {
    OnChannel(m_AudioSourceForEffect, &AudioSource::Stop);
}

void SoundManager::PauseEffect() {
    if (!m_AudioSourceForEffect)
        return;
    // When nothing is playing, the clip is taken away, so that ResumeEffect does not wake an
    // effect that had ended before the pause.
    if (m_AudioSourceForEffect->IsPlaying())
        m_AudioSourceForEffect->Pause();
    else
        m_AudioSourceForEffect->SetClip(nullptr);
}

void SoundManager::ResumeEffect() {
    if (m_AudioSourceForEffect && m_AudioSourceForEffect->Clip())
        m_AudioSourceForEffect->UnPause();
}

void SoundManager::SetEffectVolume(float volume) {
    OnChannel(m_AudioSourceForEffect, &AudioSource::SetVolume, volume);
}

float SoundManager::GetEffectVolume() const {
    return m_AudioSourceForEffect ? m_AudioSourceForEffect->Volume() : 0;
}

// Story effects and voices.

void SoundManager::PlayStoryEffect(std::string_view key, float volume) {
    PlayStoryClip(BuiltInClip(m_DicOfEffect, "", key), volume);
}

void SoundManager::PlayStoryEffect(const BundleName& bundle, std::string_view key, float volume) {
    PlayStoryClip(BundleClip(m_DicOfEffect, bundle, "", key, kEffectExtension), volume);
}

void SoundManager::PlayStoryClip(Clip clip, float volume) {
    // Play uses the clip that Cue has just put on the source, so the clip can be moved away here.
    if (Cue(m_AudioSourceForStoryEffect, std::move(clip), volume))
        m_AudioSourceForStoryEffect->Play();
}

void SoundManager::StopStoryEffect() {
    OnChannel(m_AudioSourceForStoryEffect, &AudioSource::Stop);
}

void SoundManager::SetStoryEffectVolume(float volume) {
    OnChannel(m_AudioSourceForStoryEffect, &AudioSource::SetVolume, volume);
}

float SoundManager::PlayVoice(const BundleName& bundle, std::string_view fileName, std::string_view extension) {
    // Comes before the load, so the previous voice falls silent even when the new one is missing.
    OnChannel(m_AudioSourceForVoice, &AudioSource::Stop);
    const Clip clip =
        ResourceManager::LoadBundle<AudioClip>(bundle, m_VoiceRootPath + std::string(fileName), extension);
    // The length is 0 when the clip is missing or the source is unbound or muted, so a caller that
    // waits for the voice to end need not wait.
    if (!Cue(m_AudioSourceForVoice, clip, 1))
        return 0;
    m_AudioSourceForVoice->PlayOneShot(clip);
    return static_cast<float>(LengthInSeconds(*clip));
}

void SoundManager::StopVoice() {
    OnChannel(m_AudioSourceForVoice, &AudioSource::Stop);
    // The empty clip needs its type: OnChannel deduces its argument types from the method and from
    // the values, and a bare nullptr would not match.
    OnChannel(m_AudioSourceForVoice, &AudioSource::SetClip, Clip());
}

void SoundManager::PauseVoice() {
    OnChannel(m_AudioSourceForVoice, &AudioSource::Pause);
}

void SoundManager::ResumeVoice() {
    OnChannel(m_AudioSourceForVoice, &AudioSource::UnPause);
}

bool SoundManager::IsPlayVoice() const {
    return m_AudioSourceForVoice && m_AudioSourceForVoice->IsPlaying();
}

void SoundManager::SetVoiceVolume(float volume) {
    // The level holds for later voices, because PlayVoice asks Cue for 1. At 0, Cue refuses them.
    OnChannel(m_AudioSourceForVoice, &AudioSource::SetVolume, volume);
}

} // namespace Yarrow8
