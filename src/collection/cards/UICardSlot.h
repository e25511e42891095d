#pragma once

#include "framework/Screen.h"
#include "player/records/UserRecords.h"

/// One card of the list. A tap opens its detail.
class UICardSlot : public Y8Object {
public:
    void DisposeObject() override { PoolManager::Instance().Push(*this); }

    void UpdateUI(const UserCardInfoData& card);
    void UpdateLevel() const;
    /// The grid orders by name, so these two name the object by its rank.
    void SortLevel() const;
    void SortRarity() const;

    int Index() const { return m_Index; }
    int CharCode() const;

    void OnTouchSlot();

private:
    void UpdateNew() const;
    void UpdateImage() const;
    void UpdateTitle() const;

    Handle<TextureView> m_TextureOfCard;
    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfLevel;
    Handle<SceneObject> m_RootOfNew;
    int m_Index = 0;

    DESCRIBE_COMPONENT(UICardSlot, Y8Object, m_TextureOfCard, m_LabelOfTitle, m_LabelOfLevel, m_RootOfNew, OnTouchSlot)
};
