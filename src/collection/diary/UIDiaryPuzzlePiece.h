#pragma once

#include "framework/Screen.h"

/// One piece on the puzzle's board, dark until the player holds it.
class UIDiaryPuzzlePiece : public Y8Object {
public:
    void DisposeObject() override {}

    void UpdateUI() const;
    bool HasPiece() const;
    /// How many the player holds beyond the one on the board.
    int GetDuplicationCount() const;
    /// Its item code.
    int GetIndex() const { return m_nIndex; }

private:
    Color kDISABLE_COLOR;
    int m_nIndex = 0;
    Handle<Sprite> m_Sprite;

    DESCRIBE_COMPONENT(UIDiaryPuzzlePiece, Y8Object, kDISABLE_COLOR, m_nIndex, m_Sprite)
};
