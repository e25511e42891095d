/*
 * Sends the player's answer and moves the conversation on. An answer with a target that was not
 * chosen before is first requested from the server, then followed by the affection popup; others
 * move on at once.
 */
#include "chat/room/UIDMSelectSlot.h"

#include "chat/DMManager.h"
#include "chat/room/UIDMAffection.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"

void UIDMSelectSlot::UpdateUI(const DMSelectData& row) {
    m_Data = row;
    m_LabelOfText->SetText(DMManager::Instance().GetText(row.BUTTON_INDEX));
}

void UIDMSelectSlot::OnTouchSelect() {
    if (m_Data.TARGET > 0 && !DataManager::Instance().GetIsUserDMSelected(m_Data.TARGET, m_Data.SELECT_INDEX))
        NetworkManager::Instance().ReqDMSelect(m_Data, Guarded([this] { ShowAffection(); }));
    else
        MoveToNext();
}

void UIDMSelectSlot::ShowAffection() {
    // Back closes the room under the popup, which returns this slot to its pool and so silences the callback.
    if (auto* popup = GameManager::Instance().PushAndGet<UIDMAffection>(Guarded([this] { MoveToNext(); })))
        popup->UpdateUI(m_Data.TARGET);
}

void UIDMSelectSlot::MoveToNext() const {
    // Ends the turn first, so that the typing mark is hidden before the next line can arrive.
    GameManager::Instance().Notify<UIDMChatRoom>(DMChatRoomNotify::Select);
    DMManager::Instance().MoveToNext(m_Data.BUTTON_INDEX + 1);
}
