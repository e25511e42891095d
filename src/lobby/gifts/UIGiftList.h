#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/gifts/UIGift.h"

/// The row of gifts inside the memory popup.
class UIGiftList : public Y8Layer {
public:
    using kNOTIFY = GiftListNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;

    void UpdateUI();
    /// Closes the gap that a gift's last copy has left.
    void RemoveEmptySlot();

private:
    void Arrange() const;

    Handle<ScrollView> m_ScrollView;
    Handle<Grid> m_Grid;
    /// Shown in place of an empty list.
    Handle<Label> m_LabelDesc;
    std::vector<Handle<UIGift>> m_List;

    DESCRIBE_COMPONENT(UIGiftList, Y8Layer, m_ScrollView, m_Grid, m_LabelDesc)
};
