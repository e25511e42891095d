#pragma once

#include "framework/Screen.h"
#include "player/records/ItemData.h"

/// An item's icon with its quantity.
class UIItemSlot : public Y8Object {
public:
    using Callback = std::function<void(const ITEM_DATA&)>;

    void DisposeObject() override;

    /// Fills and shows it. The callback is for a tap.
    void UpdateUI(ITEM_DATA data, Callback callback = {});
    /// Dims it, as already taken.
    void SetBlackOut(bool dimmed) const { m_SpriteOfBlackOut->Object().SetActive(dimmed); }
    const ITEM_DATA& GetItemData() const { return m_Data; }
    void OnBtn() { Invoke(m_Action, ITEM_DATA(m_Data)); }

private:
    Handle<Sprite> m_SpriteOfIcon;
    Handle<Sprite> m_SpriteOfBlackOut;
    Handle<Label> m_LabelOfQTY;
    ITEM_DATA m_Data;
    Callback m_Action;

    DESCRIBE_COMPONENT(UIItemSlot, Y8Object, m_SpriteOfIcon, m_SpriteOfBlackOut, m_LabelOfQTY, OnBtn)
};
