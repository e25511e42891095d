#pragma once

#include "framework/ui/UIBasedPopup.h"

/// The shared popup for a question with a second line under it.
class UISubTitlePopup : public UIBasedPopup {
public:
    void OnEscapeEvent() override;
    void OnBtnConfirm() override;
    void OnBtnCancel() override;

    /// The buttons stay as they were, so set both afterwards.
    void UpdateUI(int titleTextCode, int subTitleTextCode);
    void UpdateUI(std::string title, std::string subTitle);
    /// Until the next question, the Back key hides the popup without cancelling.
    void SetHideOnlyEscapeEvent(bool hideOnly) { m_HideOnly = hideOnly; }

private:
    Handle<Label> m_LabelSubTitle;
    bool m_HideOnly = false;

    DESCRIBE_COMPONENT(UISubTitlePopup, UIBasedPopup, m_LabelSubTitle)
};
