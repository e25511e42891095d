/*
 * Fills a pooled item slot, and clears its item and callback before it returns to the pool.
 */
#include "shop/mail/UIItemSlot.h"

#include "framework/assets/SpriteManager.h"

namespace {

constexpr int kIconSize = 65;

} // namespace

void UIItemSlot::DisposeObject() {
    m_Data = {};
    m_Action = nullptr;
    PoolManager::Instance().Push(*this);
}

void UIItemSlot::UpdateUI(ITEM_DATA data, Callback callback) {
    m_Data = data;
    m_Action = std::move(callback);
    // A slot from the pool may still be dimmed from its last use.
    SetBlackOut(false);
    SpriteManager::UpdateItemIcon(*m_SpriteOfIcon, data.ITEM_CODE, kIconSize);
    m_LabelOfQTY->SetText(Format("x{0}", data.QTY));
    Show();
}
