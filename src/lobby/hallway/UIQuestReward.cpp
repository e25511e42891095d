/*
 * Lists the current quest's rewards in a grid of pooled slots. A Refresh notification hands back
 * the old slots, fills one for each reward row and then lays out the grid.
 */
#include "lobby/hallway/UIQuestReward.h"

#include "player/DataManager.h"
#include "player/TableManager.h"

void UIQuestReward::Initialization() {
    Y8Layer::Initialization();
    TopCheckable = false;
    PoolManager::Instance().Create<UIQuestRewadItemSlot>();
}

void UIQuestReward::DisposeObject() {
    GameManager::DisposeObjectList(m_ListOfItems);
    Y8Layer::DisposeObject();
}

void UIQuestReward::Notify(const Notification& notification) {
    if (notification.As<kNOTIFY>() == kNOTIFY::Refresh)
        Refresh();
}

void UIQuestReward::Refresh() {
    // The old slots go back first, so that a repeated refresh does not pile rewards up in the
    // grid.
    GameManager::DisposeObjectList(m_ListOfItems);
    const TableManager& tables = TableManager::Instance();
    for (const QuestData& row : tables.GetQuestRewards(DataManager::Instance().UserQuestData().INDEX)) {
        // A row for which the pool gives no slot is skipped.
        if (auto* slot = PoolManager::Instance().Pop<UIQuestRewadItemSlot>(&m_Grid->Object())) {
            slot->UpdateUI(row.REWARD);
            m_ListOfItems.emplace_back(slot);
        }
    }
    m_Grid->Reposition();
    m_RootOfEventSymbol->SetActive(tables.IsPossibleEvent(EventActionData::kTYPE::Quest));
}
