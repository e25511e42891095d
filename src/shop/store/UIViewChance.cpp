/*
 * Fills its label once, from the shop tables, and pops itself when an escape event arrives.
 */
#include "shop/store/UIViewChance.h"

#include "player/TableManager.h"

void UIViewChance::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    m_Label->SetText(TableManager::Instance().GetShopProbString());
}

void UIViewChance::OnEscapeEvent() {
    PlayConfirmSound();
    GameManager::Instance().Pop<UIViewChance>();
}
