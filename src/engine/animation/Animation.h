#pragma once

#include "engine/animation/Easing.h"
#include "engine/templates/Binding.h"

namespace Engine {

/// A value at a time of a clip, written as [seconds, value].
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

template <class T>
void ReadJson(const JsonReader& reader, Keyframe<T>& key) {
    const std::vector<JsonReader> pair = reader.Elements();
    if (pair.size() != 2)
        reader.Fail("expected [seconds, value]");
    pair[0].Read(key.time);
    ReadJson(pair[1], key.value);
}

/// What a clip does to one object. Keys are in the order of time.
struct AnimationTrack {
    /// Unset is the animation's own object.
    OptionalHandle<SceneObject> Target;
    Ease Easing = Ease::InOut;
    std::vector<Keyframe<Vec2>> Position;
    std::vector<Keyframe<Vec2>> Scale;
    std::vector<Keyframe<float>> Rotation;
    std::vector<Keyframe<float>> Alpha;
    std::vector<Keyframe<bool>> Active;
};
BOOST_DESCRIBE_STRUCT(AnimationTrack, (), (Target, Easing, Position, Scale, Rotation, Alpha, Active))

/// Tracks and events on one timeline, which lasts until the last key or event.
struct AnimationClip {
    std::string Name;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<Keyframe<Handler>> Events;

    float Length() const;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (Name, Loop, Tracks, Events))

/// Plays one of its clips at a time. Deactivating the object stops it.
class Animation : public Component {
public:
    /// Starts the first clip, or the named one, from its beginning.
    void Play();
    void Play(std::string_view clip);
    /// Leaves everything where it is; no further event is raised.
    void Stop();
    bool IsPlaying() const { return m_Clip != nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Begin(const AnimationClip& clip);
    void Pose(const AnimationClip& clip) const;

    std::vector<AnimationClip> m_Clips;
    bool m_PlayOnEnable = false;
    const AnimationClip* m_Clip = nullptr;
    float m_Time = 0;
    std::size_t m_NextEvent = 0;
    /// Counts plays and stops, so that an event which does either ends the frame's work.
    unsigned m_Run = 0;

    DESCRIBE_COMPONENT(Animation, Component, m_Clips, m_PlayOnEnable)
};

} // namespace Engine
