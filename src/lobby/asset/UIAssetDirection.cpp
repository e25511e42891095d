/*
 * Fills an indicator with the item's icon and the signed difference, then shows it.
 */
#include "lobby/asset/UIAssetDirection.h"

#include "framework/assets/SpriteManager.h"

void UIAssetDirection::UpdateUI(int itemCode, std::int64_t difference) {
    SpriteManager::UpdateItemIcon(*m_SpriteIcon, itemCode);
    m_LabelQTY->SetText(std::to_string(difference));
    Show();
}
