#pragma once

#include "framework/Screen.h"
#include "player/tables/ItemRows.h"

#include <optional>

/// A gift that the player holds. A tap gives it to the keeper who is being visited.
class UIGift : public Y8Object {
public:
    void DisposeObject() override;
    void UpdateUI(const ItemTableData& row);
    /// Nothing once it is back in its pool.
    const std::optional<ItemTableData>& GetData() const { return m_Data; }

private:
    void OnBtn();
    void ResSendGift();
    void AfterEffect(const ItemTableData& row);

    Handle<Sprite> m_SpriteIcon;
    Handle<Label> m_LabelOfQTY;
    /// Marks a gift that is meant for another keeper.
    Handle<Sprite> m_SpriteOfBlock;
    std::optional<ItemTableData> m_Data;

    DESCRIBE_COMPONENT(UIGift, Y8Object, m_SpriteIcon, m_LabelOfQTY, m_SpriteOfBlock, OnBtn)
};
