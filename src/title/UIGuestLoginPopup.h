#pragma once

#include "framework/Screen.h"

/// Asks whether to sign in as a guest after all. A successful sign-in closes it.
class UIGuestLoginPopup : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

    void OnBtnGuestLogin();
    void OnBtnThirdPartyLogin();

private:
    Handle<Sprite> m_SpriteOfChar;
    Handle<Sprite> m_SpriteOfFace;

    DESCRIBE_COMPONENT(UIGuestLoginPopup, Y8Layer, m_SpriteOfChar, m_SpriteOfFace, OnBtnGuestLogin,
                       OnBtnThirdPartyLogin)
};
