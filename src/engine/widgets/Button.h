#pragma once

#include "engine/widgets/TouchBox.h"

namespace Engine {

/// A touch box that calls a handler when tapped. While pressed, its object is drawn smaller and darker.
class Button : public TouchBox {
public:
    void Affect(Placement& placement) const override;
    const Handler* TapHandler() const override { return m_OnClick ? &m_OnClick : nullptr; }
    void OnPress(bool pressed) override { m_Pressed = pressed; }
    void OnClick() override { m_OnClick(); }

private:
    Handler m_OnClick;
    /// 1 gives no pressed look at all: for backdrops.
    float m_PressedScale = 0.96F;
    bool m_Pressed = false;

    DESCRIBE_COMPONENT(Button, TouchBox, m_OnClick, m_PressedScale)
};

/// A button that is on or off. In a group, turning one on turns the others off, and a tap never turns one off.
class Toggle : public Button {
public:
    bool IsOn() const { return m_IsOn; }
    /// Calls OnChange when the state changes.
    void SetOn(bool on);

    const Handler* TapHandler() const override;
    /// Changes the state, then calls OnClick.
    void OnClick() override;

private:
    void OnCreate() override { ShowState(); }
    void ShowState() const;
    void TurnOffOthers(const SceneObject& object) const;

    bool m_IsOn = false;
    /// The object under which the toggles of this one's group lie.
    OptionalHandle<SceneObject> m_Group;
    OptionalHandle<SceneObject> m_WhenOn;
    OptionalHandle<SceneObject> m_WhenOff;
    Handler m_OnChange;

    DESCRIBE_COMPONENT(Toggle, Button, m_IsOn, m_Group, m_WhenOn, m_WhenOff, m_OnChange)
};

} // namespace Engine
