#pragma once

#include "framework/ui/UIBasedPopup.h"

/// The one popup for messages and questions, pushed at start-up and then only shown and hidden. Ask() and Tell() set
/// it up and show it in one call.
class UIPopup : public UIBasedPopup {
public:
    void Show() override;
    void Hide() override;
    void OnEscapeEvent() override;
    void OnBtnConfirm() override;
    void OnBtnCancel() override;

    /// Begins a new message, without buttons.
    void UpdateUI(int textCode) { UpdateUI(BundleText(textCode)); }
    void UpdateUI(std::string text);
    /// Until the next message, the Back key hides the popup without cancelling.
    void SetIgnoreEscapeEvent(bool ignore) { m_IgnoreEscapeEvent = ignore; }
    /// Until it is hidden, neither the Back key nor a tap beside the popup closes it.
    void SetIgnoreBackgroundEvent(bool ignore);

private:
    Handle<SceneObject> m_RootOfEscapeBtn;
    bool m_IgnoreEscapeEvent = false;
    bool m_IgnoreBackgroundEvent = false;

    DESCRIBE_COMPONENT(UIPopup, UIBasedPopup, m_RootOfEscapeBtn)
};
