/*
 * Keeps the time of a clip and its one-shots by the platform's real-time clock, and passes volume,
 * pausing and new sounds on to the audio output. A Playback may have no voice, so its place and
 * its end follow from startedAt, pausedAt and length alone. Looping and seeking cannot be changed
 * on a running voice, so both go through MoveTo, which drops the playback and calls Play again.
 * Play starts from Position, which falls back on m_StartPosition when no clip is under way.
 */
#include "engine/media/AudioSource.h"

#include "engine/media/ClipInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"

#include <cmath>

namespace Engine {
namespace {

/// A sound device runs a little behind the clock; a voice dropped on time would lose its tail.
constexpr double kLatencySeconds = 0.5;

double Now() {
    return App().GetPlatform().GetClock().RealSeconds();
}

Audio& Output() {
    return App().GetPlatform().GetAudio();
}

} // namespace

// While paused, the clock is replaced by pausedAt, so the result stands still.
double AudioSource::Playback::Elapsed() const {
    return pausedAt.value_or(Now()) - startedAt;
}

void AudioSource::Playback::SetPaused(bool paused) {
    if (paused == pausedAt.has_value())
        return;
    // Read before either time changes. Started at 10, paused at 13 and resumed at 20, a sound has
    // elapsed 3 and startedAt becomes 17.
    const double elapsed = Elapsed();
    const double now = Now();
    startedAt = now - elapsed;
    pausedAt = paused ? std::optional(now) : std::nullopt;
    if (voice)
        voice->SetPaused(paused);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_Clip)
        return;
    m_Playback.reset();
    m_StartPosition = 0;
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    if (m_Playback && m_Playback->voice)
        m_Playback->voice->SetVolume(m_Volume);
    for (const Playback& shot : m_OneShots) {
        if (shot.voice)
            shot.voice->SetVolume(m_Volume);
    }
}

void AudioSource::SetLoop(bool loop) {
    if (loop == m_Loop)
        return;
    // A voice is told whether to loop when it starts, so it starts again where it is.
    const double position = Position();
    // Must come before m_Loop changes: a clip that had ended would count as under way once
    // looping, and MoveTo would start it again.
    DropFinishedPlayback();
    m_Loop = loop;
    MoveTo(position);
}

// A looping clip of 4 seconds that has run for 10 is at 2. IsClipUnderWay rules out a length of 0,
// for which fmod has no answer.
double AudioSource::Position() const {
    return m_Playback && IsClipUnderWay() ? std::fmod(m_Playback->Elapsed(), m_Playback->length) : m_StartPosition;
}

// Without a playback this only stores where the next Play begins.
void AudioSource::SetPosition(double seconds) {
    DropFinishedPlayback();
    MoveTo(std::max(seconds, 0.0));
}

void AudioSource::Play() {
    if (!m_Clip)
        return;
    // Read before the reset, which would lose the place of a running or paused clip.
    const double position = Position();
    m_Playback.reset();
    m_StartPosition = 0;
    // There is one music channel, which a short clip played once must not take from the music.
    const bool isMusic = m_Loop || IsOgg(*m_Clip);
    m_Playback = {isMusic ? Output().PlayMusic(m_Clip, m_Volume, m_Loop, position)
                          : Output().PlayEffect(m_Clip, m_Volume),
                  LengthInSeconds(*m_Clip), Now() - position};
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (!clip)
        return;
    // Only a new one-shot or Stop clears old ones away. One of 2 seconds is kept until 2.5 have
    // elapsed.
    std::erase_if(m_OneShots, [](const Playback& shot) { return shot.Elapsed() > shot.length + kLatencySeconds; });
    // Measured first, because the clip is moved away on the next line.
    const double length = LengthInSeconds(*clip);
    m_OneShots.push_back({Output().PlayEffect(std::move(clip), m_Volume), length, Now()});
}

void AudioSource::Stop() {
    m_Playback.reset();
    m_StartPosition = 0;
    m_OneShots.clear();
}

bool AudioSource::IsPlaying() const {
    if (m_Playback && !m_Playback->pausedAt && IsClipUnderWay())
        return true;
    return std::ranges::any_of(m_OneShots,
                               [](const Playback& shot) { return !shot.pausedAt && shot.Elapsed() < shot.length; });
}

bool AudioSource::IsClipUnderWay() const {
    return m_Playback && m_Playback->length > 0 && (m_Loop || m_Playback->Elapsed() < m_Playback->length);
}

void AudioSource::DropFinishedPlayback() {
    if (!IsClipUnderWay())
        m_Playback.reset();
}

void AudioSource::MoveTo(double position) {
    m_StartPosition = position;
    if (!m_Playback)
        return;
    // Play always begins unpaused, so the pause is remembered and put back.
    const bool wasPaused = m_Playback->pausedAt.has_value();
    m_Playback.reset();
    Play();
    if (m_Playback)
        m_Playback->SetPaused(wasPaused);
}

void AudioSource::SetPaused(bool paused) {
    if (m_Playback)
        m_Playback->SetPaused(paused);
    for (Playback& shot : m_OneShots)
        shot.SetPaused(paused);
}

} // namespace Engine
