/*
 * Fills a grid with a pooled slot for each gift of which the player holds at least one. UpdateUI
 * rebuilds the list and resets the scroll position, while RefreshList only drops emptied slots and
 * leaves the scrolling alone.
 */
#include "lobby/gifts/UIGiftList.h"

#include "player/DataManager.h"
#include "player/TableManager.h"

void UIGiftList::Initialization() {
    Y8Layer::Initialization();
    UpdateUI();
}

void UIGiftList::DisposeObject() {
    GameManager::DisposeObjectList(m_List);
    Y8Layer::DisposeObject();
}

void UIGiftList::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::RefreshList)
        RemoveEmptySlot();
}

void UIGiftList::UpdateUI() {
    GameManager::DisposeObjectList(m_List);
    for (const ItemTableData& row : TableManager::Instance().GetItemDatas(ItemTableData::kTYPE::Gift)) {
        if (!DataManager::Instance().HasItem(row.ITEM_CODE, 1))
            continue;
        if (auto* slot = PoolManager::Instance().Pop<UIGift>(&m_Grid->Object())) {
            slot->UpdateUI(row);
            m_List.emplace_back(slot);
        }
    }
    Arrange();
    m_ScrollView->ResetPosition();
}

void UIGiftList::RemoveEmptySlot() {
    // Only the list's entry is erased here. A slot without data has already gone back to its pool
    // through its own DisposeObject.
    std::erase_if(m_List, [](const Handle<UIGift>& slot) { return !slot || !slot->GetData(); });
    Arrange();
}

void UIGiftList::Arrange() const {
    m_Grid->Reposition();
    m_LabelDesc->Object().SetActive(m_List.empty());
}
