/*
 * Fills in a question's two texts and plays a sound before the base popup handles the answer. The
 * Back key cancels, or only hides on request. UpdateUI clears that request, so make it after
 * setting the texts.
 */
#include "framework/ui/UISubTitlePopup.h"

void UISubTitlePopup::OnEscapeEvent() {
    if (!m_HideOnly) {
        OnBtnCancel();
        return;
    }
    PlayCancelSound();
    Hide();
}

void UISubTitlePopup::OnBtnConfirm() {
    PlayConfirmSound();
    UIBasedPopup::OnBtnConfirm();
}

void UISubTitlePopup::OnBtnCancel() {
    PlayCancelSound();
    UIBasedPopup::OnBtnCancel();
}

void UISubTitlePopup::UpdateUI(int titleTextCode, int subTitleTextCode) {
    UpdateUI(BundleText(titleTextCode), BundleText(subTitleTextCode));
}

void UISubTitlePopup::UpdateUI(std::string title, std::string subTitle) {
    m_LabelTitle->SetText(std::move(title));
    m_LabelSubTitle->SetText(std::move(subTitle));
    m_HideOnly = false;
}
