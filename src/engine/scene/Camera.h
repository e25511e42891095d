#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The screen that the game is laid out for, in pixels and in UI units alike. A window shows it whole, scaled.
inline constexpr Vec2 kScreenSize{720, 1280};

/// The view on the scene. Moving its object moves the view; without a running camera the view is at rest.
class Camera : public Component {
public:
    /// 1 shows the whole screen; less zooms in.
    float Size() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }
    /// What shows where nothing is drawn.
    Color Background() const { return m_Background; }

    /// From UI units to screen pixels counted from the bottom left.
    Transform View() const;

private:
    void OnEnable() override;

    float m_Size = 1;
    Color m_Background = kBlack;

    DESCRIBE_COMPONENT(Camera, Component, m_Size, m_Background)
};

} // namespace Engine
