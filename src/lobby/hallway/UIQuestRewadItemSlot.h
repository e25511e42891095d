/*
 * A pooled reward cell: disposing of it hands it back to PoolManager, so UpdateUI has to fill it
 * again at each reuse.
 */
#pragma once

#include "framework/Screen.h"
#include "player/tables/RowParts.h"

/// One reward that a quest may bring.
class UIQuestRewadItemSlot : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }
    void UpdateUI(const ItemQtyData& reward);

private:
    int kREWARD_CELL_WIDTH = 64;
    Handle<Sprite> m_SpriteOfIcon;
    Handle<Label> m_LabelOfQty;

    DESCRIBE_COMPONENT(UIQuestRewadItemSlot, Y8Object, kREWARD_CELL_WIDTH, m_SpriteOfIcon, m_LabelOfQty)
};
