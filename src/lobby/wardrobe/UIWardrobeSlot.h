#pragma once

#include "framework/Screen.h"
#include "player/tables/ItemRows.h"

/// One costume. A tap puts it on, takes it off, or offers it for sale.
class UIWardrobeSlot : public Y8Object {
public:
    void DisposeObject() override;
    void UpdateUI(const CostumeTableData& row);
    /// Shows whether it is owned and whether it is worn.
    void UpdateState() const;
    bool IsObtained() const;
    void ActiveCostumePopup() const;

private:
    void OnBtnEquip() const;

    Handle<SceneObject> m_RootOfPrice;
    Handle<Label> m_LabelOfPrice;
    Handle<Label> m_LabelOfItem;
    Handle<Label> m_LabelOfObtained;
    Handle<Sprite> m_SpriteOfItem;
    Handle<Sprite> m_SpriteOfEquip;
    CostumeTableData m_CostumeData;

    DESCRIBE_COMPONENT(UIWardrobeSlot, Y8Object, m_RootOfPrice, m_LabelOfPrice, m_LabelOfItem, m_LabelOfObtained,
                       m_SpriteOfItem, m_SpriteOfEquip, OnBtnEquip)
};
