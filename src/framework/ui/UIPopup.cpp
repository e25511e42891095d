/*
 * Adds to the base popup its sounds, two ways to limit the Back key, and a message that lets the
 * lobby update its map particles after the popup opens or closes.
 */
#include "framework/ui/UIPopup.h"

namespace {

/// The map's particles rest while something covers it.
void UpdateMapParticle() {
    GameManager::Instance().Notify<UILobby>(LobbyNotify::UpdateMapParticle);
}

} // namespace

void UIPopup::Show() {
    UIBasedPopup::Show();
    UpdateMapParticle();
}

void UIPopup::Hide() {
    UIBasedPopup::Hide();
    m_IgnoreBackgroundEvent = false;
    m_RootOfEscapeBtn->SetActive(true);
}

void UIPopup::OnEscapeEvent() {
    // This flag wins over m_IgnoreEscapeEvent: with both set, the Back key does nothing.
    if (m_IgnoreBackgroundEvent)
        return;
    if (!m_IgnoreEscapeEvent) {
        OnBtnCancel();
        return;
    }
    Hide();
    // Needed here because this path skips OnBtnCancel, which otherwise sends the update.
    UpdateMapParticle();
}

void UIPopup::OnBtnConfirm() {
    PlayConfirmSound();
    UIBasedPopup::OnBtnConfirm();
    UpdateMapParticle();
}

void UIPopup::OnBtnCancel() {
    PlayCancelSound();
    UIBasedPopup::OnBtnCancel();
    UpdateMapParticle();
}

void UIPopup::UpdateUI(std::string text) {
    UpdateConfirmBtn(false);
    UpdateCancelBtn(false);
    m_LabelTitle->SetText(std::move(text));
    m_IgnoreEscapeEvent = false;
}

void UIPopup::SetIgnoreBackgroundEvent(bool ignore) {
    // Passing false clears the flag but leaves the button's root as it is; Hide switches it on
    // again.
    m_IgnoreBackgroundEvent = ignore;
    if (ignore)
        m_RootOfEscapeBtn->SetActive(false);
}
