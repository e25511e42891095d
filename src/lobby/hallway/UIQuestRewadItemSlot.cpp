/*
 * Fills one reward cell with its icon and quantity, renames its object after both, and then shows
 * it.
 */
#include "lobby/hallway/UIQuestRewadItemSlot.h"

#include "framework/assets/SpriteManager.h"

void UIQuestRewadItemSlot::UpdateUI(const ItemQtyData& reward) {
    SpriteManager::UpdateItemIcon(*m_SpriteOfIcon, reward.ITEM_CODE, kREWARD_CELL_WIDTH);
    m_LabelOfQty->SetText(std::to_string(reward.QTY));
    // The grid sorts by name.
    Object().SetName(Format("{0}_{1}", reward.ITEM_CODE, reward.QTY));
    Show();
}
