#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/core/Namespaces.h"

/// Makes a button look enabled or disabled. Whether a tap counts is for its handler to decide.
class UIButtonStatus : public Component {
public:
    void SetStatus(bool enabled);
    bool IsEnable() const { return m_IsEnable; }

private:
    void OnCreate() override;

    Color m_DisableColor{0.6F, 0.6F, 0.6F, 1};
    Handle<Sprite> m_SpriteOfButton;
    Handle<Label> m_LabelOfButton;
    bool m_IsEnable = true;
    /// As the template has it: a gold button's caption is dark.
    Color m_LabelColor;

    DESCRIBE_COMPONENT(UIButtonStatus, Component, m_DisableColor, m_SpriteOfButton, m_LabelOfButton)
};
