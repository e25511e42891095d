/*
 * Lists the offerwall types of the enum as pooled slots. Initialization prepares the pool before
 * UpdateUI draws from it, and UpdateUI first gives back the slots it holds, so a repeated call
 * does not list them twice.
 */
#include "shop/events/UIFreeChargingPopup.h"

void UIFreeChargingPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    PoolManager::Instance().Create<UIFreeChargingSlot>();
    UpdateUI();
}

void UIFreeChargingPopup::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfFreeChargingSlot);
    Y8Layer::DisposeObject();
}

void UIFreeChargingPopup::UpdateUI() {
    GameManager::DisposeObjectList(m_ListOfFreeChargingSlot);
    for (const auto& [name, type] : kEnumMembers<kOFFERWALL_TYPE>) {
        if (auto* slot = PoolManager::Instance().Pop<UIFreeChargingSlot>(&m_Grid->Object())) {
            slot->UpdateUI(type);
            m_ListOfFreeChargingSlot.emplace_back(slot);
        }
    }
    m_Grid->Reposition();
    m_ScrollView->ResetPosition();
}
