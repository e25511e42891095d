/*
 * Turns the time since Play into an eased share of the way and hands it to Apply, which each
 * concrete tween implements to set its object.
 */
#include "engine/animation/Tween.h"

#include "engine/runtime/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <cmath>

namespace Engine {

void SetObjectAlpha(SceneObject& object, float alpha) {
    if (auto* panel = object.GetComponent<Panel>())
        panel->SetAlpha(alpha);
    else if (auto* widget = object.GetComponent<Widget>())
        widget->SetAlpha(alpha);
}

void SetObjectColor(SceneObject& object, Color color) {
    if (auto* widget = object.GetComponent<Widget>())
        widget->SetColor(color);
}

void Tween::Play() {
    // A negative time is the delay still to wait: with a delay of 0.5 it starts at -0.5, and
    // Update applies nothing until it reaches 0.
    m_Elapsed = -m_Delay;
    m_Playing = true;
    Apply(0);
}

void Tween::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void Tween::Update() {
    if (!m_Playing)
        return;
    m_Elapsed += Time::Delta();
    if (m_Elapsed < 0)
        return;

    if (m_Duration <= 0 || (m_Style == Style::Once && m_Elapsed >= m_Duration)) {
        // Cleared before the handler runs, so that a handler can call Play again and have it last.
        m_Playing = false;
        Apply(1);
        m_OnFinished();
        return;
    }
    // A ping-pong cycle is twice the duration: with a duration of 2, an elapsed 3 gives t = 1.5,
    // which is mirrored to 0.5 on the way back.
    m_Elapsed = std::fmod(m_Elapsed, m_Style == Style::PingPong ? 2 * m_Duration : m_Duration);
    const float t = m_Elapsed / m_Duration;
    Apply(Eased(m_Ease, t > 1 ? 2 - t : t));
}

} // namespace Engine
