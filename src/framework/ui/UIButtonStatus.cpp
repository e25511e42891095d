/*
 * Tints a button's sprite and caption together, multiplying from the caption colour read at
 * creation so that repeated changes don't darken it further.
 */
#include "framework/ui/UIButtonStatus.h"

void UIButtonStatus::OnCreate() {
    m_LabelColor = m_LabelOfButton->GetColor();
}

void UIButtonStatus::SetStatus(bool enabled) {
    m_IsEnable = enabled;
    const Color tint = enabled ? kWhite : m_DisableColor;
    m_SpriteOfButton->SetColor(tint);
    m_LabelOfButton->SetColor(m_LabelColor * tint);
}
