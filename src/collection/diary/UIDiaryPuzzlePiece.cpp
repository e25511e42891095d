/*
 * Draws a piece from the player's item count, which is read afresh on each call.
 */
#include "collection/diary/UIDiaryPuzzlePiece.h"

#include "player/DataManager.h"

void UIDiaryPuzzlePiece::UpdateUI() const {
    ShowSprite(*m_Sprite, "Puzzle", Format("ITEM_{0}", m_nIndex));
    m_Sprite->SetColor(HasPiece() ? kWhite : kDISABLE_COLOR);
}

bool UIDiaryPuzzlePiece::HasPiece() const {
    return DataManager::Instance().HasItem(m_nIndex, 1);
}

int UIDiaryPuzzlePiece::GetDuplicationCount() const {
    // Holding none would give -1, so the result stops at 0.
    return std::max(DataManager::Instance().GetItemCount(m_nIndex) - 1, 0);
}
