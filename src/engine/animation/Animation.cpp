/*
 * Plays keyframed clips on scene objects. Begin rewinds a clip and poses it at time 0; each Update
 * then moves the time on, poses the tracks, raises the events that have come due and finally loops
 * or stops. Poses and events can themselves start or stop the animation, and m_Run, raised by
 * Begin and Stop, tells Update that this has happened. m_Clip points into m_Clips, so that list
 * must not change while a clip plays.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

template <class T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0 : keys.back().time;
}

template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time, Ease ease) {
    // Finds the first key later than the time; keys must not be empty. Linear keys [0, 10] and [2,
    // 20] at 0.5 s give a share of 0.25 and so 12.5. Before the first key its value holds, after
    // the last key the last one. A bool cannot be blended and keeps the earlier key's value.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe<T>& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Keyframe<T>& last = *std::prev(next);
    if constexpr (!std::is_same_v<T, bool>) {
        if (next != keys.end())
            return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
    }
    return last.value;
}

} // namespace

float AnimationClip::Length() const {
    float length = LastTime(Events);
    for (const AnimationTrack& track : Tracks)
        length = std::max({length, LastTime(track.Position), LastTime(track.Scale), LastTime(track.Rotation),
                           LastTime(track.Alpha), LastTime(track.Active)});
    return length;
}

void Animation::Play() {
    if (!m_Clips.empty())
        Begin(m_Clips.front());
}

void Animation::Play(std::string_view clip) {
    const auto found = std::ranges::find(m_Clips, clip, &AnimationClip::Name);
    if (found == m_Clips.end())
        Log::Error("\"{}\" has no clip \"{}\"", Object().Path(), clip);
    else
        Begin(*found);
}

void Animation::Stop() {
    m_Clip = nullptr;
    ++m_Run;
}

void Animation::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void Animation::Update() {
    if (!m_Clip)
        return;
    const AnimationClip& clip = *m_Clip;
    const unsigned run = m_Run;
    m_Time += Time::Delta();
    const bool ended = m_Time >= clip.Length();
    Pose(clip);

    // A slow frame raises several events in a row. The index moves on before the call, so an event
    // that calls Play keeps the 0 set by Begin.
    while (run == m_Run && m_NextEvent < clip.Events.size() && clip.Events[m_NextEvent].time <= m_Time)
        clip.Events[m_NextEvent++].value();
    if (run != m_Run || !ended)
        return;
    if (clip.Loop)
        Begin(clip);
    else
        Stop();
}

void Animation::Begin(const AnimationClip& clip) {
    m_Clip = &clip;
    m_Time = 0;
    m_NextEvent = 0;
    ++m_Run;
    Pose(clip);
}

void Animation::Pose(const AnimationClip& clip) const {
    for (const AnimationTrack& track : clip.Tracks) {
        SceneObject& object = track.Target ? *track.Target : Object();
        // A property without keys is left as it is, and Sample needs at least one.
        if (!track.Position.empty())
            object.SetPosition(Sample(track.Position, m_Time, track.Easing));
        if (!track.Scale.empty())
            object.SetScale(Sample(track.Scale, m_Time, track.Easing));
        if (!track.Rotation.empty())
            object.SetRotation(Sample(track.Rotation, m_Time, track.Easing));
        if (!track.Alpha.empty())
            SetObjectAlpha(object, Sample(track.Alpha, m_Time, track.Easing));
        if (!track.Active.empty())
            object.SetActive(Sample(track.Active, m_Time, track.Easing));
    }
}

} // namespace Engine
