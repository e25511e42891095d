#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/core/Namespaces.h"

/// Keeps a caption legible on a button whose sprite the code swaps between gold ("BTN_2_1") and slate ("BTN_2_2").
class CaptionContrast : public Component {
    void LateUpdate() override { m_Caption->SetColor(m_Button->SpriteName().ends_with("_1") ? m_OnGold : m_OnSlate); }

    Handle<Sprite> m_Button;
    Handle<Label> m_Caption;
    Color m_OnGold;
    Color m_OnSlate;

    DESCRIBE_COMPONENT(CaptionContrast, Component, m_Button, m_Caption, m_OnGold, m_OnSlate)
};
