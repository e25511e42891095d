#pragma once

#include "engine/animation/Easing.h"
#include "engine/templates/Binding.h"

namespace Engine {

/// The alpha of an object's panel or, without one, of its widget; and the colour of its widget.
void SetObjectAlpha(SceneObject& object, float alpha);
void SetObjectColor(SceneObject& object, Color color);
inline void SetObjectPosition(SceneObject& object, Vec2 position) {
    object.SetPosition(position);
}
inline void SetObjectScale(SceneObject& object, Vec2 scale) {
    object.SetScale(scale);
}

/// Changes one property of its object over time.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    BOOST_DESCRIBE_NESTED_ENUM(Style, Once, Loop, PingPong)

    /// Starts from the beginning.
    void Play();
    void Stop() { m_Playing = false; }
    bool IsPlaying() const { return m_Playing; }

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    void SetDelay(float seconds) { m_Delay = seconds; }

private:
    void OnEnable() override;
    void Update() override;
    virtual void Apply(float share) = 0;

    float m_Duration = 0.3F;
    float m_Delay = 0;
    Ease m_Ease = Ease::Out;
    Style m_Style = Style::Once;
    bool m_PlayOnEnable = false;
    Handler m_OnFinished;
    float m_Elapsed = 0;
    bool m_Playing = false;

    DESCRIBE_COMPONENT(Tween, Component, m_Duration, m_Delay, m_Ease, m_Style, m_PlayOnEnable, m_OnFinished)
};

/// A tween between two values, which kSet puts on the object.
template <class T, void (*kSet)(SceneObject&, T)>
class TweenOf : public Tween {
public:
    using Tween::Play;
    void Play(T from, T to) {
        m_From = from;
        m_To = to;
        Play();
    }

private:
    void Apply(float share) override { kSet(Object(), Lerp(m_From, m_To, share)); }

    T m_From{};
    T m_To{};

    DESCRIBE_COMPONENT(TweenOf, Tween, m_From, m_To)
};

class TweenPosition : public TweenOf<Vec2, SetObjectPosition> {
    DESCRIBE_COMPONENT(TweenPosition, TweenOf)
};

class TweenScale : public TweenOf<Vec2, SetObjectScale> {
    DESCRIBE_COMPONENT(TweenScale, TweenOf)
};

class TweenAlpha : public TweenOf<float, SetObjectAlpha> {
    DESCRIBE_COMPONENT(TweenAlpha, TweenOf)
};

class TweenColor : public TweenOf<Color, SetObjectColor> {
    DESCRIBE_COMPONENT(TweenColor, TweenOf)
};

} // namespace Engine
