/*
 * Shows the ruby price of one conversation, then requests the purchase or, when rubies are short,
 * leads to the ruby shop and closes. UpdateUI must run before a tap, since it sets the index,
 * price and callback.
 */
#include "chat/list/UIDMRevertTimePopup.h"

#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "services/analytics/AppEventManager.h"

namespace {

constexpr int kTextPurchased = 1000033;

} // namespace

void UIDMRevertTimePopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
}

void UIDMRevertTimePopup::UpdateUI(int index, int pay, Action purchaseCallback) {
    m_Index = index;
    m_Pay = pay;
    m_PurchaseCallback = std::move(purchaseCallback);
    m_LabelOfPrice->SetText(std::to_string(pay));
}

void UIDMRevertTimePopup::OnTouchPurchase() {
    if (DataManager::Instance().HasRuby(m_Pay, false)) {
        NetworkManager::Instance().ReqDMPurchase(m_Index, m_Pay, Guarded([this] { OnPurchased(); }));
        return;
    }
    PlayConfirmSound();
    DataManager::ResultGoRubyShopPopup();
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::TopBarRuby);
    Close();
}

void UIDMRevertTimePopup::OnPurchased() const {
    // The callback runs before Close because it belongs to the popup that Close pops; the lines
    // after that use no member.
    Invoke(m_PurchaseCallback);
    Close();
    PlaySound(kSOUND_EFFECT::GetItem);
    ShowToast(kTextPurchased);
}
