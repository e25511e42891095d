/*
 * Declares a popup that its opener fills through UpdateUI and that pops itself by type, so Close
 * can be static.
 */
#pragma once

#include "framework/Screen.h"

/// Offers to open a conversation outside its hours, for rubies.
class UIDMRevertTimePopup : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override { Close(); }

    void UpdateUI(int index, int pay, Action purchaseCallback);
    void OnTouchPurchase();

private:
    static void Close() { GameManager::Instance().Pop<UIDMRevertTimePopup>(); }
    void OnPurchased() const;

    Handle<Label> m_LabelOfPrice;
    int m_Index = 0;
    int m_Pay = 0;
    // Invoked after a successful purchase only; backing out or going to the shop leaves it
    // uncalled.
    Action m_PurchaseCallback;

    DESCRIBE_COMPONENT(UIDMRevertTimePopup, Y8Layer, m_LabelOfPrice, OnTouchPurchase)
};
