/*
 * Fills a pooled character slot from its row, and drops the callback before the slot returns to
 * its pool.
 */
#include "collection/cards/UICardCharacterSlot.h"

void UICardCharacterSlot::DisposeObject() {
    m_Callback = nullptr;
    SetIsActive(true);
    PoolManager::Instance().Push(*this);
}

void UICardCharacterSlot::UpdateUI(const CardCharacterData& row, std::function<void(int)> callback) {
    m_CardCharacterData = row;
    m_Callback = std::move(callback);
    ShowSprite(*m_SpriteOfCharacter, "Portraits", row.IMAGE_NAME);
    // Clears both marks that an earlier use may have left.
    SetIsActive(false);
    SetIsNew(false);
    Show();
}
