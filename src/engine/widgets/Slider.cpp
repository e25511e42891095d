/*
 * Turns a number from 0 to 1 into a fill and a thumb position, and a held pointer back into such a
 * number. The slider stores no value itself: it passes everything to the bar that OnCreate finds
 * on its object.
 */
#include "engine/widgets/Slider.h"

#include "engine/base/Log.h"

namespace Engine {

void ProgressBar::SetValue(float value) {
    // Both sides are clamped, so setting 1.5 on a full bar is no change and calls no handler.
    const bool changed = std::exchange(m_Value, Clamp01(value)) != Clamp01(value);
    ShowValue();
    if (changed)
        m_OnChange();
}

Rect ProgressBar::Track() const {
    return m_Foreground->Object().WorldTransform().Apply(m_Foreground->LocalRect());
}

void ProgressBar::ShowValue() const {
    m_Foreground->SetFillAmount(m_Value);
    if (!m_Thumb || !m_Thumb->Parent())
        return;
    const Rect track = Track();
    const Vec2 place{Lerp(track.min.x, track.max.x, m_Value), track.Centre().y};
    // The place is in world space, so the parent's transform has to be undone first.
    m_Thumb->SetPosition(m_Thumb->Parent()->WorldTransform().ApplyInverse(place));
}

void Slider::SetValue(float value) {
    if (m_Bar)
        m_Bar->SetValue(value);
}

bool Slider::OnHold(Vec2 pointer) {
    if (m_Bar) {
        const Rect track = m_Bar->Track();
        m_Bar->SetValue(Fraction(pointer.x - track.min.x, track.Size().x));
    }
    return true;
}

void Slider::OnCreate() {
    m_Bar = Object().GetComponent<ProgressBar>();
    if (!m_Bar)
        Log::Error("The slider \"{}\" has no ProgressBar", Object().Path());
}

} // namespace Engine
