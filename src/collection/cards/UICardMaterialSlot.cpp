/*
 * Shows one material by its item code. m_ItemCode must be set before Qty, which looks up the
 * player's current count.
 */
#include "collection/cards/UICardMaterialSlot.h"

#include "player/DataManager.h"

void UICardMaterialSlot::UpdateUI(int itemCode) {
    m_ItemCode = itemCode;
    ShowSprite(*m_SpriteOfMaterial, "Item", Format("ITEM_{0}", itemCode));
    m_LabelOfName->SetText(BundleText(itemCode));
    SetQty(Qty());
    Show();
}

int UICardMaterialSlot::Qty() const {
    return DataManager::Instance().GetItemCount(m_ItemCode);
}
