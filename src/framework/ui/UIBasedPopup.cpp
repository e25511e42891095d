/*
 * Runs a popup with up to two buttons, whose captions and actions are set before it is shown.
 * UpdateConfirmBtn and UpdateCancelBtn store the action and switch the button on or off, Show
 * places whichever buttons are on, and a press hides the popup before it runs the stored action.
 */
#include "framework/ui/UIBasedPopup.h"

namespace {

void UpdateButton(SceneObject& root, Label& caption, bool active, int textCode, bool isBundle) {
    if (active)
        caption.SetText(isBundle ? BundleText(textCode) : LocalText(textCode));
    root.SetActive(active);
}

} // namespace

void UIBasedPopup::DisposeObject() {
    m_ActionOfConfirm = nullptr;
    m_ActionOfCancel = nullptr;
}

void UIBasedPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    Hide();
}

void UIBasedPopup::Show() {
    // A button switched on or off while the popup is open is not moved until SortButton runs
    // again.
    SortButton();
    Y8Layer::Show();
}

void UIBasedPopup::UpdateConfirmBtn(bool active, Action callback, int textCode, bool isBundle) {
    m_ActionOfConfirm = std::move(callback);
    UpdateButton(*m_RootOfButtonConfirm, *m_LabelConfirm, active, textCode, isBundle);
}

void UIBasedPopup::UpdateCancelBtn(bool active, Action callback, int textCode, bool isBundle) {
    m_ActionOfCancel = std::move(callback);
    UpdateButton(*m_RootOfButtonCancel, *m_LabelCancel, active, textCode, isBundle);
}

void UIBasedPopup::OnBtnConfirm() {
    // Hiding comes first, so that an action which shows this popup again is not undone.
    Hide();
    Invoke(m_ActionOfConfirm);
}

void UIBasedPopup::OnBtnCancel() {
    Hide();
    Invoke(m_ActionOfCancel);
}

void UIBasedPopup::SortButton() const {
    const bool hasConfirm = m_RootOfButtonConfirm->IsActiveSelf();
    const bool hasCancel = m_RootOfButtonCancel->IsActiveSelf();
    if (hasConfirm && hasCancel) {
        m_RootOfButtonConfirm->SetPosition(m_PosOfConfirmBtn);
        m_RootOfButtonCancel->SetPosition(m_PosOfCancelBtn);
        return;
    }
    if (hasConfirm == hasCancel || m_PosOfConfirmBtn == m_PosOfCancelBtn)
        return;

    const Vec2 middle = (m_PosOfConfirmBtn + m_PosOfCancelBtn) / 2;
    // Places (-100, -50) and (100, -50) put a lone button at (0, -50), while stacked places (0,
    // 40) and (0, -40) put it at (0, 0).
    const bool sideBySide = m_PosOfConfirmBtn.x != m_PosOfCancelBtn.x;
    SceneObject& button = hasConfirm ? *m_RootOfButtonConfirm : *m_RootOfButtonCancel;
    button.SetPosition({middle.x, sideBySide ? m_PosOfConfirmBtn.y : middle.y});
}
