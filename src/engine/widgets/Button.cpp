/*
 * Gives buttons their pressed look and lets toggles keep their state, the objects that show it and
 * their group in step. A tap on a toggle goes through SetOn, which returns early when nothing
 * changes, and then on to the plain button's handler.
 */
#include "engine/widgets/Button.h"

namespace Engine {

void Button::Affect(Placement& placement) const {
    constexpr Color kPressedTint{0.85F, 0.85F, 0.85F, 1};
    if (!m_Pressed || m_PressedScale == 1)
        return;
    placement.lookScale = m_PressedScale;
    placement.tint = placement.tint * kPressedTint;
}

void Toggle::SetOn(bool on) {
    if (on == m_IsOn)
        return;
    // Stored before any handler runs, so a handler that asks sees the new state. The others in the
    // group report their change before this one does.
    m_IsOn = on;
    ShowState();
    if (on && m_Group)
        TurnOffOthers(*m_Group);
    m_OnChange();
}

const Handler* Toggle::TapHandler() const {
    const Handler* click = Button::TapHandler();
    return click ? click : &m_OnChange;
}

void Toggle::OnClick() {
    // In a group this is true at every tap, so tapping the one that is on leaves it on, yet
    // OnClick is still called.
    SetOn(m_Group || !m_IsOn);
    Button::OnClick();
}

void Toggle::ShowState() const {
    if (m_WhenOn)
        m_WhenOn->SetActive(m_IsOn);
    if (m_WhenOff)
        m_WhenOff->SetActive(!m_IsOn);
}

void Toggle::TurnOffOthers(const SceneObject& object) const {
    // Comparing groups spares toggles that lie under the same object but belong to another group.
    if (auto* other = object.GetComponent<Toggle>(); other && other != this && other->m_Group == m_Group)
        other->SetOn(false);
    // By index: a handler may add children.
    for (std::size_t i = 0; i < object.Children().size(); ++i) // NOLINT(modernize-loop-convert)
        TurnOffOthers(*object.Children()[i]);
}

} // namespace Engine
