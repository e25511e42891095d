/*
 * Fills a mailbox row from a mail and, on a tap, sends the request that opens it and then shows it
 * in UIMailPopup.
 */
#include "shop/mail/UIMailSlot.h"

#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "shop/mail/UIMailPopup.h"

void UIMailSlot::DisposeObject() {
    m_MailData = {};
    PoolManager::Instance().Push(*this);
}

void UIMailSlot::UpdateUI(const MAIL_DATA& mail) {
    m_MailData = mail;
    m_LabelOfTitle->SetText(DataManager::GetMailTitle(mail));
    m_LabelOfDesc->SetText(DataManager::GetMailMessage(mail));
    // An OPEN_DT of zero means unread; OnBtnShow hides the sign itself, without filling the row
    // again.
    m_RootOfNew->SetActive(mail.OPEN_DT == 0);
    Show();
}

void UIMailSlot::OnBtnShow() {
    PlayConfirmSound();
    // Its rewards may have been taken since the row copied it.
    if (const MAIL_DATA* listed = DataManager::Instance().GetMailData(m_MailData.MAIL_ID))
        m_MailData = *listed;
    NetworkManager::Instance().ReqOpenMail(m_MailData, [this] {
        m_RootOfNew->SetActive(false);
        if (auto* popup = GameManager::Instance().PushAndGet<UIMailPopup>())
            popup->UpdateUI(m_MailData, false);
    });
}
