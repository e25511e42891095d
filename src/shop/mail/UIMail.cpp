/*
 * Shows the player's mails as pooled slots. The content stays hidden until the clean-up request
 * calls back; then the local mails are cleaned too and the list is built. A Refresh notification
 * builds it anew.
 */
#include "shop/mail/UIMail.h"

#include "player/DataManager.h"
#include "player/NetworkManager.h"

#include <ranges>

void UIMail::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    m_RootOfPopup->SetActive(false);
    NetworkManager::Instance().ReqCleanMail([this] {
        DataManager::Instance().CleanMail();
        m_RootOfPopup->SetActive(true);
        UpdateMailList();
    });
}

void UIMail::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    Y8Layer::DisposeObject();
}

void UIMail::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::Refresh)
        UpdateMailList();
}

void UIMail::OnEscapeEvent() {
    PlayConfirmSound();
    GameManager::Instance().Pop<UIMail>();
}

void UIMail::UpdateMailList() {
    GameManager::DisposeObjectList(m_List);
    // Mails are stored oldest first, so the reversed walk puts the newest on top.
    for (const MAIL_DATA& mail : std::views::reverse(DataManager::Instance().GetGameData().MAIL)) {
        if (auto* slot = PoolManager::Instance().Pop<UIMailSlot>(&m_Grid->Object())) {
            m_List.emplace_back(slot);
            // The slot is already in the list, so names start at 001. The padding makes them sort
            // as text in display order, with 002 before 010.
            slot->Object().SetName(Format("{0:000}", m_List.size()));
            slot->UpdateUI(mail);
        }
    }
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
    m_RootOfEmpty->SetActive(m_List.empty());
}
