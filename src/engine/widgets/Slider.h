#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchBox.h"

namespace Engine {

/// Shows a value from 0 to 1 by filling a sprite and, optionally, moving a thumb along it.
class ProgressBar : public Component {
public:
    float Value() const { return m_Value; }
    /// Calls OnChange when the value changes.
    void SetValue(float value);

    const Handler& ChangeHandler() const { return m_OnChange; }
    /// The filled sprite's whole rectangle, in UI units.
    Rect Track() const;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue() const;

    float m_Value = 0;
    Handle<Sprite> m_Foreground;
    OptionalHandle<SceneObject> m_Thumb;
    Handler m_OnChange;

    DESCRIBE_COMPONENT(ProgressBar, Component, m_Value, m_Foreground, m_Thumb, m_OnChange)
};

/// Lets the player set the progress bar on the same object.
class Slider : public TouchBox {
public:
    float Value() const { return m_Bar ? m_Bar->Value() : 0; }
    void SetValue(float value);

    const Handler* TapHandler() const override { return m_Bar ? &m_Bar->ChangeHandler() : nullptr; }
    bool OnHold(Vec2 pointer) override;

private:
    void OnCreate() override;

    Handle<ProgressBar> m_Bar;

    DESCRIBE_COMPONENT(Slider, TouchBox)
};

} // namespace Engine
