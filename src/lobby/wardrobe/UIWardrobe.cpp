/*
 * Fills a grid with pooled slots, one for each costume row. A rebuild gives the old slots back
 * before it takes new ones. The lighter UpdateSlot notification keeps the slots and refreshes only
 * their state.
 */
#include "lobby/wardrobe/UIWardrobe.h"

#include "player/TableManager.h"
#include "services/account/AchievementManager.h"

void UIWardrobe::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    UpdateUI();
}

void UIWardrobe::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfWardrobeSlot);
    Y8Layer::DisposeObject();
}

void UIWardrobe::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::UpdateSlot: return UpdateSlots();
    case kNOTIFY::Refresh: return UpdateUI();
    }
}

void UIWardrobe::UpdateUI() {
    GameManager::DisposeObjectList(m_ListOfWardrobeSlot);
    for (const CostumeTableData& row : TableManager::Instance().GetCostumeDatas()) {
        if (auto* slot = PoolManager::Instance().Pop<UIWardrobeSlot>(&m_GridOfWardrobe->Object())) {
            slot->UpdateUI(row);
            // The grid sorts by name.
            slot->Object().SetName(std::to_string(row.ITEM_CODE));
            m_ListOfWardrobeSlot.emplace_back(slot);
        }
    }
    // Comes last, when each slot has the name that it is sorted by.
    m_GridOfWardrobe->Reposition();
}

void UIWardrobe::UpdateSlots() const {
    bool ownsAll = true;
    for (const Handle<UIWardrobeSlot>& slot : m_ListOfWardrobeSlot) {
        // Runs for every slot, even after one that is not owned has settled the answer.
        slot->UpdateState();
        ownsAll = ownsAll && slot->IsObtained();
    }
    if (ownsAll)
        AchievementManager::Instance().ReportProgress(kACHIEVEMENT::BuyAllClothes);
}
