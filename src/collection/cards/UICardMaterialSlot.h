#pragma once

#include "framework/Screen.h"

/// One kind of material that a card takes, and how many of it the player holds.
class UICardMaterialSlot : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    void UpdateUI(int itemCode);

    int ItemCode() const { return m_ItemCode; }
    int Qty() const;
    void SetQty(int qty) const { m_LabelOfQty->SetText(std::to_string(qty)); }

private:
    Handle<Sprite> m_SpriteOfMaterial;
    Handle<Label> m_LabelOfName;
    Handle<Label> m_LabelOfQty;
    int m_ItemCode = 0;

    DESCRIBE_COMPONENT(UICardMaterialSlot, Y8Object, m_SpriteOfMaterial, m_LabelOfName, m_LabelOfQty)
};
