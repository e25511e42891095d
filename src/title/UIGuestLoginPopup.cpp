/*
 * Shows the popup's portrait and turns its two buttons into sign-in requests, as a guest or
 * through Google. The buttons do not close the popup themselves; the escape event does.
 */
#include "title/UIGuestLoginPopup.h"

#include "player/NetworkManager.h"

void UIGuestLoginPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    ShowSprite(*m_SpriteOfChar, "Cha_101", "1");
    ShowSprite(*m_SpriteOfFace, "Cha_101", "Sad");
}

void UIGuestLoginPopup::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<UIGuestLoginPopup>();
}

void UIGuestLoginPopup::OnBtnGuestLogin() {
    PlayConfirmSound();
    NetworkManager::Instance().ReqSignIn(kLOGIN_TYPE::Guest);
}

void UIGuestLoginPopup::OnBtnThirdPartyLogin() {
    PlayConfirmSound();
    NetworkManager::Instance().ReqSignIn(kLOGIN_TYPE::Google);
}
