#pragma once

#include "framework/Screen.h"
#include "player/records/MailData.h"

/// One row of the mailbox.
class UIMailSlot : public Y8Object {
public:
    void DisposeObject() override;

    /// Fills and shows it.
    void UpdateUI(const MAIL_DATA& mail);
    /// Marks the mail as read and opens it.
    void OnBtnShow();

private:
    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfDesc;
    Handle<SceneObject> m_RootOfNew;
    MAIL_DATA m_MailData;

    DESCRIBE_COMPONENT(UIMailSlot, Y8Object, m_LabelOfTitle, m_LabelOfDesc, m_RootOfNew, OnBtnShow)
};
